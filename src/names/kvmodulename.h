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
    Q_PROPERTY(bool isInputPort READ isInputPort CONSTANT)
    Q_PROPERTY(bool isOutputPort READ isOutputPort CONSTANT)
    Q_PROPERTY(bool isNoPort READ isNoPort CONSTANT)
public:
    using Reader = std::function<QString()>;
    using NumberReader = std::function<int()>;

    // `module` announces its changes with moduleChanged(QObject*).
    KvModuleName(QObject* module, Reader userName, Reader fixedName, bool upper, KvNames* names);
    ~KvModuleName() override;

    QString name() const;
    QString fixedName() const { return m_fixedName; }
    bool isUpper() const { return m_upper; }

    // Port side of the module's kind (0 CH, 1 ST IN, 2 FX RTN, 3 MIX, 4 MAIN,
    // 5 FX send, 6 DCA, 7 mute group): inputs and buses carry a port label.
    void setPort(int kind, NumberReader routerNo);
    bool isInputPort() const { return m_kind == 0 || m_kind == 1; }
    bool isOutputPort() const { return m_kind == 3 || m_kind == 4; }
    bool isNoPort() const { return !isInputPort() && !isOutputPort(); }
    // Router number of the port whose label the module shows; 0 when none.
    Q_INVOKABLE int displayedRouterNo() const { return m_routerNo ? m_routerNo() : 0; }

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
    int m_kind = -1;
    NumberReader m_routerNo;
};
