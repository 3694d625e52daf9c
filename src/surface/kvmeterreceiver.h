#pragma once

#include <QList>
#include <QObject>

class KvRtaReceiver;
class WvBlock;

// Meter-point receiver: records meter settings in the analyser receiver's
// shared block.
class KvMeterReceiver : public QObject
{
    Q_OBJECT
public:
    KvMeterReceiver(KvRtaReceiver* receiver, QObject* parent);
    ~KvMeterReceiver() override;

    KvRtaReceiver* rtaReceiver() const { return m_rtaReceiver; }
    // One metering-point byte (KvRtaReceiver::MeteringPointByte) of the shared block.
    void setMeteringPoint(int offset, int point);
    // The meter index pairs of the block's eight modules into the screen's
    // fader-block words (screen x 8 + slot); a hidden module gets none.
    void assignBlockMeters(int screen, WvBlock* block);
    // Re-resolves the meter points of a channel (and its right partner) after a
    // link change; the screens' meter mapping follows the next block hand-over.
    void refreshMeterPointsOfChannel(int chid);

Q_SIGNALS:
    void meterPointsRefreshed(int chid);

public Q_SLOTS:
    // The mix buses' fixed flags, passed on to the analyser receiver.
    void setMixMode(QList<bool> table);

private:
    KvRtaReceiver* m_rtaReceiver;
};
