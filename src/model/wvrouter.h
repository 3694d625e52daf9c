#pragma once

#include <QList>
#include <QObject>

// The console's router assignment table (router output -> router input) and the one
// place that numbers router outputs by kind of destination and channel.
class WvRouter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<int> routers READ routers NOTIFY routersChanged)
    Q_PROPERTY(QList<int> inputB READ inputB NOTIFY inputBChanged)
    Q_PROPERTY(QList<int> lock READ lock NOTIFY lockChanged)
public:
    enum OutputType : int {
        KOUT_TYPE_USB = 0,
        KOUT_TYPE_AOIP = 1,
        KOUT_TYPE_SLOT1 = 2,
        KOUT_TYPE_SLOT2 = 3,
        KOUT_TYPE_ANAOUT = 4,
        KOUT_TYPE_INSRTN_CH = 5,
        KOUT_TYPE_INSRTN_MIX = 6,
        KOUT_TYPE_INSRTN_MAIN = 7,
        KOUT_TYPE_CH_INP = 8,
        KOUT_TYPE_STIN1LR_IN = 9,
        KOUT_TYPE_STIN2LR_IN = 10,
        KOUT_TYPE_TIELINE = 11,
        KOUT_TYPE_RECORDER = 12,
        KOUT_TYPE_NONE = 13,
    };
    Q_ENUM(OutputType)

    static constexpr int kRouterOutCount = 427;
    static constexpr int kInputBCount = 44;
    static constexpr int kNoChid = 65535;

    explicit WvRouter(QObject* parent = nullptr);
    // The data manager's instance: input B starts with placeholder entries.
    WvRouter(int screenCount, QObject* parent);
    ~WvRouter() override;

    const QList<int>& routers() const { return m_routers; }
    const QList<int>& inputB() const { return m_inputB; }
    const QList<int>& lock() const { return m_lock; }

    // Numbering; pure.
    Q_INVOKABLE int routerOutNum(WvRouter::OutputType type) const;
    Q_INVOKABLE int routerOut(WvRouter::OutputType type, int channel) const;
    Q_INVOKABLE WvRouter::OutputType routerOutType(int routerOut) const;
    Q_INVOKABLE int routerOutChannel(int routerOut) const;
    Q_INVOKABLE QString routerOutTypeStr(WvRouter::OutputType type) const;
    Q_INVOKABLE QString routerOutTypeShortStr(WvRouter::OutputType type) const;
    Q_INVOKABLE int getChidFromRouterOut(int routerOut) const;
    Q_INVOKABLE int getChidFromRouterIn(int routerIn) const;
    Q_INVOKABLE bool routerAssigned(WvRouter::OutputType type, int routerIn) const;
    Q_INVOKABLE void debugShowRouting() const;

    // Table operations: -1 for an index outside the list, which is left untouched.
    Q_INVOKABLE int routerIn(int routerOut) const;
    // Router outputs fed by `routerIn`, kind by kind in the order of `kinds` and by
    // channel within a kind, at most `max`; none for an input of 0 or less.
    Q_INVOKABLE QList<int> outputsFedBy(int routerIn, const QList<int>& kinds, int max) const;
    Q_INVOKABLE int setRouter(int routerOut, int routerIn);
    Q_INVOKABLE int setRouterQuiet(int routerOut, int routerIn);
    Q_INVOKABLE int setInputB(int index, int routerIn);
    Q_INVOKABLE int setLock(int routerOut, int flag);

    void checkSelectPortForLabel(int oldIn, int newIn, int routerOut);

Q_SIGNALS:
    void inputBChanged(QList<int> inputB);
    void routersChanged(QList<int> routers);
    void lockChanged();

private:
    QList<int> m_routers;
    QList<int> m_inputB;
    QList<int> m_lock;
};
