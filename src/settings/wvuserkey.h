#pragma once

#include <QObject>
#include <QString>

class WvKeyAssign;

// One user key: colour, name and its own function assignment.
class WvUserKey : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int colorId READ colorId WRITE setColorId NOTIFY colorIdChanged)
    Q_PROPERTY(QObject* assign READ assignObject CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    // `isExtensionKey`: one of the 64 keys of the extension units.
    explicit WvUserKey(bool isExtensionKey = false, QObject* parent = nullptr);
    ~WvUserKey() override;

    bool isExtensionKey() const { return m_isExtensionKey; }
    int colorId() const { return m_colorId; }
    void setColorId(int id);
    WvKeyAssign* assign() const { return m_assign; }
    QString name() const { return m_name; }
    // NUL characters of the console's fixed-size field are dropped.
    void setName(const QString& name);
    void setKeyFuncParam(int func, const QList<int>& param);

Q_SIGNALS:
    void colorIdChanged(int id);
    void nameChanged();

private:
    QObject* assignObject() const;

    bool m_isExtensionKey = false;
    int m_colorId = 0;
    WvKeyAssign* m_assign = nullptr;
    QString m_name;
};
