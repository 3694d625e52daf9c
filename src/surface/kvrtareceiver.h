#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class QTimer;
class WvRtaData;

// Receives the analyser band data of the console and keeps the shared block
// of meter settings (meter points, block meter indexes, bus-fixed flags).
class KvRtaReceiver : public QObject
{
    Q_OBJECT
    // Debug lines of the analyser data, shown by the debug information.
    Q_PROPERTY(QStringList meterRtaStrs READ meterRtaStrs NOTIFY meterRtaStrsChanged)
public:
    static constexpr int kSharedSize = 4096;
    // Metering-point bytes of the shared block, one per channel kind.
    enum MeteringPointByte {
        KMeteringPointMixAux = 2568,
        KMeteringPointFxRtn = 2569,
        KMeteringPointSt = 2570,
        KMeteringPointCh = 2571,
        KMeteringPointMixGroup = 2575,
    };
    static constexpr int kMixModeOffset = 2584;
    static constexpr int kMixModeFlags = 22;
    static constexpr int kBlockMeterOffset = 2624;
    static constexpr int kBlockMeterWords = 24;
    static constexpr int kChEditMeterSelOffset = 2720;
    static constexpr int kChEditMeterSelWords = 5;
    static constexpr int kMeterPointOffset = 2816;
    static constexpr int kMeterPointWords = 8;

    explicit KvRtaReceiver(QObject* parent = nullptr);
    ~KvRtaReceiver() override;

    QStringList meterRtaStrs() const { return m_meterRtaStrs; }
    void setMeterRtaStrs(const QStringList& lines);

    void stopUpdateTimerIfActive();
    bool isUpdateTimerActive() const;

    // The shared block; reads outside it give 0, writes outside it do nothing.
    const QByteArray& sharedMemory() const { return m_sharedMemory; }
    quint8 sharedByte(int offset) const;
    quint32 sharedWord(int offset) const;
    void setSharedByte(int offset, quint8 value);

    // First 22 flags, LSB first, into bytes 2584-2586; a shorter list changes nothing.
    void setMixMode(const QList<bool>& table);
    // Screen 0-4: channel id in bits 16-31, meter type in bits 0-7.
    void setChEditMeterSel(int screen, ushort chid, uchar meterType);
    // Word k (0-23) / point p (0-7): right index in bits 16-31, left in bits 0-15.
    void setBlockMeterIndex(int k, int left, int right);
    void setMeterPointIndex(int p, int left, int right);

    // Analyser section of a meter packet: 31 or 61 band words for channel 1 from
    // start, channel 2 one 64- or 128-byte stride later. Reads only whole channels.
    void decodeRtaBands(const QByteArray& packet, int start, bool twoChannels, int bands,
                        WvRtaData* rta0, WvRtaData* rta1);

private:
    void setSharedWord(int offset, quint32 value);

    QTimer* m_updateTimer;
    QByteArray m_sharedMemory;
    QStringList m_meterRtaStrs;
Q_SIGNALS:
    void meterRtaStrsChanged();

public Q_SLOTS:
    // The analyser's refresh; the data manager queues it after a lamp-brightness report.
    void startUpdateTimer();
};
