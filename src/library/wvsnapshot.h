#pragma once

#include <QObject>
#include <QString>

// One snapshot entry of the snapshot manager.
class WvSnapShot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(bool preset READ preset WRITE setPreset NOTIFY presetChanged)
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY emptyChanged)
public:
    explicit WvSnapShot(QObject* parent = nullptr);
    ~WvSnapShot() override;

    QString name() const { return m_name; }
    void set_name(const QString& name);
    bool preset() const { return m_preset; }
    void setPreset(bool preset);
    bool empty() const { return m_empty; }
    void setEmpty(bool empty);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

Q_SIGNALS:
    void nameChanged();
    void presetChanged();
    void emptyChanged();

private:
    QString m_name;
    QString m_fileName;
    bool m_preset = false;
    bool m_empty = true;
};
