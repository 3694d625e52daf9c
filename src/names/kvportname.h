#pragma once

#include <QObject>
#include <QString>

class KvNames;

// The name of one router input or output: the user's name when the port has
// one, else its fixed name from the port number.
class KvPortName : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString shortName READ shortName NOTIFY shortNameChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString fixedName READ fixedName CONSTANT)
    Q_PROPERTY(QString fixedShortName READ fixedShortName CONSTANT)
    Q_PROPERTY(bool isVirtual READ isVirtual NOTIFY isVirtualChanged)
    Q_PROPERTY(bool isMounted READ isMounted NOTIFY isMountedChanged)
public:
    KvPortName(KvNames* names, const QString& userName, int port, bool input);
    ~KvPortName() override;

    int port() const { return m_port; }
    bool isInput() const { return m_input; }
    QString name() const;
    QString shortName() const;
    QString userName() const;
    QString fixedName() const { return m_fixedName; }
    QString fixedShortName() const { return m_fixedShortName; }
    // No stage box is followed yet: never a virtual one.
    bool isVirtual() const { return false; }
    // Nor a mounted one.
    bool isMounted() const { return false; }
    Q_INVOKABLE bool haveUserName() const { return nameable() && !m_userName.isEmpty(); }

    // NUL characters are dropped; ports without a fixed name take no user name.
    void setUserName(const QString& name);

    static QString fixedInputName(int port, bool shortForm);
    static QString fixedOutputName(int port, bool shortForm);

public Q_SLOTS:
    void checkName();

Q_SIGNALS:
    void nameChanged();
    void shortNameChanged();
    void isMountedChanged();
    void userNameChanged();
    void isVirtualChanged();

private:
    bool nameable() const;

    KvNames* m_names;
    int m_port;
    bool m_input;
    QString m_userName;
    QString m_fixedName;
    QString m_fixedShortName;
};
