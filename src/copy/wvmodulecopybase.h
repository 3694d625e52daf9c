#pragma once

#include <QByteArray>
#include <QObject>

class WvModuleCopyBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(int pastedChId READ pastedChId NOTIFY pastedChIdChanged)
public:
    // Index of a controller in the data manager's copy list.
    enum Type {
        KTypeOverview = 0,
        KTypeInput = 1,
        KTypeSend = 2,
        KTypeDyn1 = 3,
        KTypeDyn2 = 4,
        KTypeEq = 5,
        KTypeFx = 6,
        KTypeGEq = 7,
        KTypeAfv = 8,
    };
    Q_ENUM(Type)

    enum State {
        KStateNone = 0,
        KStateCopy = 1,
        KStatePaste = 2,
        KStateUndo = 3,
        KStateRedo = 4,
    };
    Q_ENUM(State)

    explicit WvModuleCopyBase(QObject* parent = nullptr);
    ~WvModuleCopyBase() override;

    int state() const { return m_state; }
    int pastedChId() const { return m_pastedChId; }
    // Back to idle: state None, no pasted channel (0xFFFF), copy buffers freed.
    void clearState();

Q_SIGNALS:
    void stateChanged();
    void pastedChIdChanged();

protected:
    void setState(int state);
    void setPastedChId(int chid);
    // The copied values; a controller fills them on copy.
    QByteArray m_copyBuffer;
    QByteArray m_undoBuffer;

private:
    int m_state = KStateNone;
    int m_pastedChId = 0xFFFF;
};
