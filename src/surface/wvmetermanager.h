#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QTimer;
class WvDataManager;
class WvMeterData;
class WvHomeScreenMeter;
class WvChEditInputMeter;
class WvChEditDynMeter;

// Every meter object the screens show, their 100 ms hold step, the global
// overload indicator, the resets and the fall to silence. The data manager
// decodes the console's meter packets into these objects.
class WvMeterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> homeScreenMeter READ homeScreenMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> meters READ meters NOTIFY metersChanged)
    Q_PROPERTY(uchar peakHoldTime READ peakHoldTime WRITE setPeakHoldTime NOTIFY peakHoldTimeChanged)
    Q_PROPERTY(bool overLoadState READ overLoadState WRITE setOverLoadState NOTIFY overLoadStateChanged)
    Q_PROPERTY(QList<QObject*> moduleInputMeter READ moduleInputMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleDyn1Meter READ moduleDyn1Meter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleEqMeter READ moduleEqMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleGeqMeter READ moduleGeqMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleDyn2Meter READ moduleDyn2Meter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleOverViewMeter READ moduleOverViewMeter CONSTANT)
    Q_PROPERTY(QObject* oscillatorMeter READ oscillatorMeterObject CONSTANT)
    Q_PROPERTY(QObject* talkBackMeter READ talkBackMeterObject CONSTANT)
    Q_PROPERTY(QObject* returnTalkBackMeter READ returnTalkBackMeterObject CONSTANT)
    Q_PROPERTY(QList<QObject*> monitorMeter READ monitorMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> monitor2Meter READ monitor2Meter CONSTANT)
    Q_PROPERTY(QList<QObject*> mtrMeter READ mtrMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> autoMixerInputMeter READ autoMixerInputMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> autoMixerOutputMeter READ autoMixerOutputMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> autoMixerGainMeter READ autoMixerGainMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> autoMixerKeyInIndicator READ autoMixerKeyInIndicator CONSTANT)
    Q_PROPERTY(QStringList meterStrs READ meterStrs NOTIFY meterStrsChanged)
    Q_PROPERTY(QStringList meterAmStrs READ meterAmStrs NOTIFY meterAmStrsChanged)
    Q_PROPERTY(QStringList meterGrStrs READ meterGrStrs NOTIFY meterGrStrsChanged)
public:
    static constexpr int kHomeStrips = 9;
    static constexpr int kChannelMeters = 76;
    static constexpr int kMtrMeters = 32;
    static constexpr int kAutoMixerChannels = 16;
    static constexpr int kScreens = 3;
    static constexpr int kSilentPacketSize = 708;
    // The level of the word 0x7FFF (full scale, no gain reduction) and of 0xFF9C.
    static constexpr double kFullScaleDb = -6.363837812273232e-7;
    static constexpr double kWordFF9CDb = 6.007603962615242;
    // Debug rows of meterStrs.
    enum TextRow {
        KRowHomeL = 0, KRowHomeR = 1, KRowMaster = 2, KRowCh = 3, KRowStin = 8, KRowFx = 9,
        KRowMix = 10, KRowMainEtc = 13, KRowFlags = 14, KRowLcd = 15, KRowCount = 16
    };
    // Debug rows of meterGrStrs.
    enum GrRow {
        KRowGateGR = 0, KRowCompGR = 1, KRowOverLoadL = 2, KRowOverLoadR = 3, KRowOverLedL = 4,
        KRowOverLedR = 5, KRowSignalL = 6, KRowSignalR = 7, KGrRowCount = 8
    };

    explicit WvMeterManager(WvDataManager* dataManager = nullptr, QObject* parent = nullptr);
    ~WvMeterManager() override;

    QList<QObject*> homeScreenMeter() const { return m_homeScreenMeter; }
    QList<QObject*> meters() const { return m_meters; }
    QList<QObject*> monitorMeter() const { return m_monitorMeter; }
    QList<QObject*> monitor2Meter() const { return m_monitor2Meter; }
    QList<QObject*> autoMixerInputMeter() const { return m_autoMixerInputMeter; }
    QList<QObject*> autoMixerOutputMeter() const { return m_autoMixerOutputMeter; }
    QList<QObject*> autoMixerGainMeter() const { return m_autoMixerGainMeter; }
    QList<QObject*> autoMixerKeyInIndicator() const { return m_autoMixerKeyInIndicator; }
    QList<QObject*> mtrMeter() const { return m_mtrMeter; }
    QList<QObject*> moduleInputMeter() const { return m_moduleInputMeter; }
    QList<QObject*> moduleEqMeter() const { return m_moduleEqMeter; }
    QList<QObject*> moduleGeqMeter() const { return m_moduleGeqMeter; }
    QList<QObject*> moduleOverViewMeter() const { return m_moduleOverViewMeter; }
    QList<QObject*> moduleDyn1Meter() const { return m_moduleDyn1Meter; }
    QList<QObject*> moduleDyn2Meter() const { return m_moduleDyn2Meter; }

    // Typed access for the decoders; null outside the lists.
    WvHomeScreenMeter* homeStrip(int i) const;
    WvMeterData* channelMeter(int i) const;
    WvMeterData* monitor(int side) const;
    WvMeterData* monitor2(int side) const;
    WvMeterData* autoMixerInput(int i) const;
    WvMeterData* autoMixerOutput(int i) const;
    double autoMixerGain(int i) const;
    bool autoMixerKeyIn(int i) const;
    WvMeterData* mtr(int i) const;
    WvMeterData* talkBackMeter() const { return m_talkBackMeter; }
    WvMeterData* oscillatorMeter() const { return m_oscillatorMeter; }
    WvMeterData* returnTalkBackMeter() const { return m_returnTalkBackMeter; }
    WvChEditInputMeter* inputBlock(int kind, int screenId) const;
    WvChEditDynMeter* dynBlock(int kind, int screenId) const;

    // Index into `meters` of a channel id (type in the high byte); the right
    // side of a stereo channel is the entry after it. -1 for a channel
    // without a meter, so QML never indexes past the 76 entries.
    Q_INVOKABLE int getMeterSerialIndex(int chid) const;

    bool overLoadState() const { return m_overLoadState; }
    // Stores and announces a change; true restamps the overload time every time.
    void setOverLoadState(bool on);
    qint64 overLoadTime() const { return m_overLoadTime; }
    uchar peakHoldTime() const { return m_peakHoldTime; }
    void setPeakHoldTime(uchar time);

    void clearAllOverLoads();
    void clearOverLoad();
    void clearPeakHold();
    // Real overload of channel meter 0-75; other indexes are ignored.
    void setMeterOverLoadReal(int serialIndex, bool on);
    void resetHomeScreenMeters();
    void resetInputMeters(int screenId);
    void resetOverviewMeter(int screenId);
    void resetDynMeters(int screenId);
    void resetAllMeters();
    // One 100 ms step of every meter toward silence.
    void fallToSilence();
    void releaseOverLoadState(qint64 now);

    // Home-screen packets still to be ignored after a reset.
    int skipHomePackets() const { return m_skipHomePackets; }
    void decrementSkipHomePackets();
    // Ticks of the data manager since the last meter packet, and the packet
    // decoded on every tick once the feed has stopped.
    int ticksSinceMeterPacket() const { return m_ticksSinceMeterPacket; }
    void setTicksSinceMeterPacket(int ticks) { m_ticksSinceMeterPacket = ticks; }
    const QByteArray& silentPacket() const { return m_silentPacket; }

    // Record decoders. Each reads only when the packet holds its whole record.
    void updateChEditInputMeter(const QByteArray& packet, int pos, int type, int screen, qint64 elapsed);
    void updateChEditDynMeter(const QByteArray& packet, int pos, int type, int screen, qint64 elapsed);
    void updateChEditOverviewMeter(const QByteArray& packet, int pos, int screen, qint64 elapsed);
    // Kind 0 CH, 1 ST IN, 2 FX RTN, 3 MIX, 4 MAIN; others do nothing.
    void updateMeterGroup(int kind, const QByteArray& packet, int pos, qint64 elapsed);
    void updateHomeScreenLevels(const QByteArray& packet, int pos, qint64 elapsed);
    void updateHomeScreenIndicators(const QByteArray& packet, int pos);
    void updateTalkBackMeter(quint16 word, qint64 elapsed);
    void updateOscillatorMeter(quint16 word, qint64 elapsed);
    void updateReturnTalkBackMeter(quint16 word, qint64 elapsed);
    // Side 1 feeds element 0 (left), side 0 element 1.
    void updateMonitorMeter(int side, quint16 word, int flag, qint64 elapsed);
    void updateMonitor2Meter(int side, quint16 word, int flag, qint64 elapsed);
    void updateAutoMixerInputMeters(const QByteArray& packet, int pos, qint64 elapsed);
    void updateAutoMixerOutputMeters(const QByteArray& packet, int pos, qint64 elapsed);
    void updateAutoMixerGainMeters(const QByteArray& packet, int pos);
    void updateAutoMixerKeyInIndicators(const QByteArray& packet, int pos);
    void updateMtrMeters(const QByteArray& packet, int pos, qint64 elapsed);

    // Debug text rows: the titles, then one appender per kind of row.
    QStringList meterStrs() const { return m_meterStrs; }
    QStringList meterGrStrs() const { return m_meterGrStrs; }
    QStringList meterAmStrs() const { return m_meterAmStrs; }
    void rebuildMeterDebugRows();
    void appendMeterWord(int row, int word);
    void appendMeterGrWord(int row, int word);
    void appendMeterGrFlag(int row, bool on);
    void setMeterText(int row, const QString& text);
    void clearAutoMixerTexts();
    void addAutoMixerText(const QString& row);
    void emitMeterTexts();
    void emitAutoMixerTexts();

    // Seams: the clock of the hold steps and the stereo-link lookup of the
    // key-in indicators (both default to the real ones).
    void setClock(std::function<qint64()> clock);
    void setLinkedLeftLookup(std::function<bool(int chid)> lookup);

public Q_SLOTS:
    void updateData();

Q_SIGNALS:
    void metersChanged(QList<QObject*> meters);
    void peakHoldTimeChanged(uchar time);
    void overLoadStateChanged(bool state);
    void mtrMeterUpdated(QList<quint16> data);
    void meterStrsChanged();
    void meterAmStrsChanged();
    void meterGrStrsChanged();

private:
    QObject* talkBackMeterObject() const;
    QObject* oscillatorMeterObject() const;
    QObject* returnTalkBackMeterObject() const;
    qint64 now() const;
    bool busy() const;
    void raiseOverLoad(WvMeterData* meter);
    // Every channel-edit block of every screen, in hold-step order.
    template <typename F> void forEachBlock(F f) const;
    // Every meter value: the strips, single meters and blocks each to their function.
    template <typename S, typename M, typename B> void visitAll(S onStrip, M onMeter, B onBlock) const;
    void feedMonitor(WvMeterData* meter, quint16 word, qint64 elapsed);

    QTimer* m_updateTimer;
    uchar m_peakHoldTime = 2;
    QList<QObject*> m_homeScreenMeter;
    QList<QObject*> m_moduleInputMeter;
    QList<QObject*> m_moduleDyn1Meter;
    QList<QObject*> m_moduleEqMeter;
    QList<QObject*> m_moduleGeqMeter;
    QList<QObject*> m_moduleDyn2Meter;
    QList<QObject*> m_moduleOverViewMeter;
    QList<QObject*> m_meters;
    bool m_overLoadState = false;
    qint64 m_overLoadTime = -1;
    WvMeterData* m_oscillatorMeter = nullptr;
    WvMeterData* m_talkBackMeter = nullptr;
    WvMeterData* m_returnTalkBackMeter = nullptr;
    QList<QObject*> m_monitorMeter;
    QList<QObject*> m_monitor2Meter;
    QList<QObject*> m_mtrMeter;
    QList<QObject*> m_autoMixerInputMeter;
    QList<QObject*> m_autoMixerOutputMeter;
    QList<QObject*> m_autoMixerGainMeter;
    QList<QObject*> m_autoMixerKeyInIndicator;
    WvDataManager* m_dataManager;
    int m_skipHomePackets = 0;
    QStringList m_meterStrs;
    QStringList m_meterAmStrs;
    QStringList m_meterGrStrs;
    int m_ticksSinceMeterPacket = 0;
    QByteArray m_silentPacket;
    std::function<qint64()> m_clock;
    std::function<bool(int)> m_linkedLeft;
};
