#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

class QTimer;
class WvRtaData;

// Decodes the analyser section of the console's meter packets into band levels
// and keeps the shared block of meter settings (meter points, block meter
// indexes, bus-fixed flags, channel-edit meter selections).
class KvRtaReceiver : public QObject
{
    Q_OBJECT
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
    static constexpr int kModelByte = 2580;
    static constexpr int kMixModeOffset = 2584;
    static constexpr int kMixModeFlags = 22;
    static constexpr int kReservedByte = 2587;
    static constexpr int kBlockMeterOffset = 2624;
    static constexpr int kBlockMeterWords = 24;
    static constexpr int kChEditMeterSelOffset = 2720;
    static constexpr int kChEditMeterSelWords = 5;
    static constexpr int kMeterPointOffset = 2816;
    static constexpr int kMeterPointWords = 8;
    static constexpr int kDumpOffset = 3584;
    static constexpr int kDumpSize = 256;
    static constexpr int kTickMs = 1000;

    explicit KvRtaReceiver(int screens, QObject* parent = nullptr);
    ~KvRtaReceiver() override;

    void stopUpdateTimerIfActive();
    bool isUpdateTimerActive() const;
    // Milliseconds between the last two ticks; -1 before the first.
    qint64 elapsedTime() const { return m_elapsedTime; }
    int screenCount() const { return m_screenCount; }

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
    // start, channel 2 one 64- or 128-byte stride later. A section that does not
    // fit in the packet is skipped whole.
    void decodeRtaBands(const QByteArray& packet, int start, bool twoChannels, int bands,
                        WvRtaData* rta0, WvRtaData* rta1);

    QStringList meterRtaStrs() const { return m_meterRtaStrs; }
    void debugDumpSharedMemory() const;

Q_SIGNALS:
    void meterRtaStrsChanged();

public Q_SLOTS:
    void onStarted();
    void updateData();
    void startTimer();
    void stopTimer();

private:
    void setSharedWord(int offset, quint32 value);

    QTimer* m_updateTimer = nullptr;
    QByteArray m_sharedMemory;
    qint64 m_elapsedTime = -1;
    qint64 m_lastTickTime = -1;
    int m_screenCount;
    QMutex m_mutex;
    QStringList m_meterRtaStrs;
};
