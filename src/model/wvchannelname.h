#pragma once

#include <QObject>
#include <QString>

// Send targets 0-21 = MIX 1-22, 22-25 = FX 1-4: (getter, setter suffix, target).
#define WV_CHANNELNAME_TARGETS(X) \
    X(mixer1, Mixer1, 0) X(mixer2, Mixer2, 1) X(mixer3, Mixer3, 2) X(mixer4, Mixer4, 3) \
    X(mixer5, Mixer5, 4) X(mixer6, Mixer6, 5) X(mixer7, Mixer7, 6) X(mixer8, Mixer8, 7) \
    X(mixer9, Mixer9, 8) X(mixer10, Mixer10, 9) X(mixer11, Mixer11, 10) X(mixer12, Mixer12, 11) \
    X(mixer13, Mixer13, 12) X(mixer14, Mixer14, 13) X(mixer15, Mixer15, 14) X(mixer16, Mixer16, 15) \
    X(mixer17, Mixer17, 16) X(mixer18, Mixer18, 17) X(mixer19, Mixer19, 18) X(mixer20, Mixer20, 19) \
    X(mixer21, Mixer21, 20) X(mixer22, Mixer22, 21) \
    X(fx1, Fx1, 22) X(fx2, Fx2, 23) X(fx3, Fx3, 24) X(fx4, Fx4, 25)

#define WV_CHANNELNAME_PROPERTY(n, N, i) Q_PROPERTY(QString n READ n WRITE set##N NOTIFY n##Changed)
#define WV_CHANNELNAME_GETTER(n, N, i) QString n() const { return m_names[i]; }
#define WV_CHANNELNAME_SIGNAL(n, N, i) void n##Changed(QString n);
#define WV_CHANNELNAME_SLOT(n, N, i) void set##N(QString n) { setName(i, n); }

// Display names of the 26 send targets (mix buses and effect sends).
class WvChannelName : public QObject
{
    Q_OBJECT
    WV_CHANNELNAME_TARGETS(WV_CHANNELNAME_PROPERTY)
public:
    static constexpr int kTargets = 26;
    static constexpr int kMixes = 22;
    static constexpr int kFxSends = 4;

    explicit WvChannelName(QObject* parent = nullptr);
    ~WvChannelName() override;

    WV_CHANNELNAME_TARGETS(WV_CHANNELNAME_GETTER)

    // Target 0-25; any other index changes nothing.
    Q_INVOKABLE void setName(int index, const QString& name);
    // Effect send 0-3; any other index changes nothing.
    Q_INVOKABLE void setFxName(int index, const QString& name);
    Q_INVOKABLE QString name(int index) const;

Q_SIGNALS:
    WV_CHANNELNAME_TARGETS(WV_CHANNELNAME_SIGNAL)

public Q_SLOTS:
    WV_CHANNELNAME_TARGETS(WV_CHANNELNAME_SLOT)

private:
    QString m_names[kTargets];
};
