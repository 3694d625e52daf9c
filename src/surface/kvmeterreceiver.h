#pragma once

#include <QList>
#include <QObject>
#include <QPair>

#include <functional>

class KvRtaReceiver;
class WvBlock;
class WvModule;

// Meter-point receiver: records under which meter indexes the console meters
// the modules of each screen's fader block and the eight meter points, in the
// analyser receiver's shared block.
class KvMeterReceiver : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMeterPoints = 8;
    static constexpr quint16 kNoChannel = 0xFFFF;

    KvMeterReceiver(KvRtaReceiver* receiver, QObject* parent);
    ~KvMeterReceiver() override;

    KvRtaReceiver* rtaReceiver() const { return m_rtaReceiver; }
    QList<quint16> meterPointChannels() const { return m_meterPointChannels; }
    // The module of a channel id, for refreshing meter points; set by the data manager.
    void setModuleLookup(std::function<WvModule*(int chid)> lookup) { m_moduleLookup = std::move(lookup); }

    // Left and right meter index of a module; -1 for none (a hidden module has neither).
    static QPair<int, int> meterIndexPair(const WvModule* module);

    // One metering-point byte (KvRtaReceiver::MeteringPointByte) of the shared block.
    void setMeteringPoint(int offset, int point);
    // The pairs of the block's eight modules into the screen's fader-block words
    // (screen x 8 + slot).
    void assignBlockMeters(int screen, WvBlock* block);
    // Point 0-7.
    void assignMeterPoint(int point, const WvModule* module);
    // Looks the modules of the points showing chid (or else chid + 1) up again
    // after a link change.
    void refreshMeterPointsOfChannel(int chid);

public Q_SLOTS:
    // The mix buses' fixed flags, passed on to the analyser receiver.
    void setMixMode(QList<bool> table);

private:
    KvRtaReceiver* m_rtaReceiver;
    QList<quint16> m_meterPointChannels = QList<quint16>(kMeterPoints, kNoChannel);
    std::function<WvModule*(int chid)> m_moduleLookup;
};
