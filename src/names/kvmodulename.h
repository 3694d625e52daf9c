#pragma once

#include <QObject>
#include <QString>
#include <functional>

class KvNames;

// One line of a module's name plate: the lower line shows the user name (the
// fixed name when there is none), the upper line the fixed name, as the names
// model's display choices say. The module's texts come through two readers so
// that this area needs no model headers.
class KvModuleName : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString fixedName READ fixedName NOTIFY nameChanged)
public:
    using Reader = std::function<QString()>;

    // `module` announces its changes with moduleChanged(QObject*).
    KvModuleName(QObject* module, Reader userName, Reader fixedName, bool upper, KvNames* names);
    ~KvModuleName() override;

    QString name() const;
    QString fixedName() const { return m_fixedName; }
    bool isUpper() const { return m_upper; }

public Q_SLOTS:
    // Re-reads the module's texts; announces a change of either.
    void checkName();

Q_SIGNALS:
    void nameChanged();

private:
    KvNames* m_names;
    Reader m_readUser;
    Reader m_readFixed;
    QString m_userName;
    QString m_fixedName;
    bool m_upper;
};
