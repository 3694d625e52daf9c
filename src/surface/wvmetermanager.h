#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class WvDataManager;
class WvMeterData;
class WvHomeScreenMeter;
class WvChEditInputMeter;
class WvChEditDynMeter;

// Every meter object the screens show, the resets and the fall to silence.
// The data manager decodes the console's meter packets into these objects.
class WvMeterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> homeScreenMeter READ homeScreenMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> meters READ meters CONSTANT)
    Q_PROPERTY(QList<QObject*> monitorMeter READ monitorMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> monitor2Meter READ monitor2Meter CONSTANT)
    Q_PROPERTY(QList<QObject*> autoMixerInputMeter READ autoMixerInputMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> autoMixerOutputMeter READ autoMixerOutputMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> mtrMeter READ mtrMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleInputMeter READ moduleInputMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleEqMeter READ moduleEqMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleGeqMeter READ moduleGeqMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleOverViewMeter READ moduleOverViewMeter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleDyn1Meter READ moduleDyn1Meter CONSTANT)
    Q_PROPERTY(QList<QObject*> moduleDyn2Meter READ moduleDyn2Meter CONSTANT)
    Q_PROPERTY(QObject* talkBackMeter READ talkBackMeterObject CONSTANT)
    Q_PROPERTY(QObject* oscillatorMeter READ oscillatorMeterObject CONSTANT)
    Q_PROPERTY(QObject* returnTalkBackMeter READ returnTalkBackMeterObject CONSTANT)
    Q_PROPERTY(QList<double> autoMixerGain READ autoMixerGain NOTIFY autoMixerGainChanged)
    Q_PROPERTY(QList<bool> autoMixerKeyIn READ autoMixerKeyIn NOTIFY autoMixerKeyInChanged)
    Q_PROPERTY(bool overLoadState READ overLoadState WRITE setOverLoadState NOTIFY overLoadStateChanged)
    Q_PROPERTY(int peakHoldTime READ peakHoldTime NOTIFY peakHoldTimeChanged)
    Q_PROPERTY(QStringList meterStrs READ meterStrs NOTIFY meterStrsChanged)
    Q_PROPERTY(QStringList meterGrStrs READ meterGrStrs NOTIFY meterGrStrsChanged)
    Q_PROPERTY(QStringList meterAmStrs READ meterAmStrs NOTIFY meterAmStrsChanged)
public:
    static constexpr int kHomeStrips = 9;
    static constexpr int kChannelMeters = 76;
    static constexpr int kMtrMeters = 32;
    static constexpr int kAutoMixerChannels = 16;
    static constexpr int kScreens = 3;
    static constexpr int kStandbyPacketSize = 708;
    // Debug rows of meterStrs.
    enum TextRow {
        KRowHomeL = 0, KRowHomeR = 1, KRowMaster = 2, KRowCh = 3, KRowStin = 8, KRowFx = 9,
        KRowMix = 10, KRowMainEtc = 13, KRowFlags = 14, KRowLcd = 15, KRowCount = 16
    };
    enum GrRow { KRowGateGR = 0, KRowCompGR = 1, KGrRowCount = 2 };

    explicit WvMeterManager(WvDataManager* dataManager = nullptr, QObject* parent = nullptr);
    ~WvMeterManager() override;

    // A 15-bit level word in dB (bit 15 is not part of the level).
    static double levelToDb(int word);

    // Index into `meters` of a channel id (type in the high byte); the right
    // side of a stereo channel is the entry after it. -1 for a channel
    // without a meter, so QML never indexes past the 76 entries.
    Q_INVOKABLE int getMeterSerialIndex(int chid) const;

    QList<QObject*> homeScreenMeter() const { return m_homeScreenMeter; }
    QList<QObject*> meters() const { return m_meters; }
    QList<QObject*> monitorMeter() const { return m_monitorMeter; }
    QList<QObject*> monitor2Meter() const { return m_monitor2Meter; }
    QList<QObject*> autoMixerInputMeter() const { return m_autoMixerInputMeter; }
    QList<QObject*> autoMixerOutputMeter() const { return m_autoMixerOutputMeter; }
    QList<QObject*> mtrMeter() const { return m_mtrMeter; }
    QList<QObject*> moduleInputMeter() const { return m_moduleInputMeter; }
    QList<QObject*> moduleEqMeter() const { return m_moduleEqMeter; }
    QList<QObject*> moduleGeqMeter() const { return m_moduleGeqMeter; }
    QList<QObject*> moduleOverViewMeter() const { return m_moduleOverViewMeter; }
    QList<QObject*> moduleDyn1Meter() const { return m_moduleDyn1Meter; }
    QList<QObject*> moduleDyn2Meter() const { return m_moduleDyn2Meter; }
    QList<double> autoMixerGain() const { return m_autoMixerGain; }
    QList<bool> autoMixerKeyIn() const { return m_autoMixerKeyIn; }

    // Typed access for the decoder.
    WvHomeScreenMeter* homeStrip(int i) const;
    WvMeterData* channelMeter(int i) const;
    WvMeterData* monitor(int side) const;
    WvMeterData* monitor2(int side) const;
    WvMeterData* autoMixerInput(int i) const;
    WvMeterData* autoMixerOutput(int i) const;
    WvMeterData* mtr(int i) const;
    WvMeterData* talkBackMeter() const { return m_talkBackMeter; }
    WvMeterData* oscillatorMeter() const { return m_oscillatorMeter; }
    WvMeterData* returnTalkBackMeter() const { return m_returnTalkBackMeter; }

    bool overLoadState() const { return m_overLoadState; }
    void setOverLoadState(bool on);
    int peakHoldTime() const { return m_peakHoldTime; }
    void setPeakHoldTime(int seconds);

    // Home-screen updates skipped for the next packets after a reset.
    int homeSkipCount() const { return m_homeSkipCount; }
    void decrementHomeSkip();
    void resetHomeScreenMeters();
    void resetInputMeters(int screenId);
    void resetOverviewMeter(int screenId);
    void resetDynMeters(int screenId);
    void silenceAllMeters();

    // The packet of silence fed while the console sends no meters, and the
    // ticks since the last meter packet.
    const QByteArray& standbyPacket() const { return m_standbyPacket; }
    int noMeterTicks() const { return m_noMeterTicks; }
    void setNoMeterTicks(int ticks) { m_noMeterTicks = ticks; }

    // Record decoders. Each reads only when the packet holds the whole record.
    void updateChEditInputMeter(const QByteArray& packet, int pos, int kind, int screenId, qint64 intervalMs);
    void updateChEditDynMeter(const QByteArray& packet, int pos, int kind, int screenId, qint64 intervalMs);
    void updateChEditOverviewMeter(const QByteArray& packet, int pos, int screenId, qint64 intervalMs);
    void updateMtrMeters(const QByteArray& packet, int pos, qint64 intervalMs);
    void updateAutoMixerGainMeters(const QByteArray& packet, int pos);
    void updateReturnTalkBackMeter(int word, qint64 intervalMs);
    void updateAutoMixerKeyInIndicators(const QByteArray& packet, int pos);
    // Decoders of the five-packet form; each reads only what the packet holds.
    void updateHomeScreenLevels(const QByteArray& packet, int pos, qint64 intervalMs);
    void updateHomeScreenIndicators(const QByteArray& packet, int pos);
    // Kind 0 CH, 1 ST IN, 2 FX RTN, 3 MIX, 4 MAIN; others do nothing.
    void updateMeterGroup(int kind, const QByteArray& packet, int pos, qint64 intervalMs);
    void updateTalkBackMeter(int word, qint64 intervalMs);
    void updateOscillatorMeter(int word, qint64 intervalMs);
    // Side 1 feeds element 0 (left), side 0 element 1.
    void updateMonitorMeter(int side, int word, int flag, qint64 intervalMs);
    void updateMonitor2Meter(int side, int word, int flag, qint64 intervalMs);
    void updateAutoMixerInputMeters(const QByteArray& packet, int pos, qint64 intervalMs);
    void updateAutoMixerOutputMeters(const QByteArray& packet, int pos, qint64 intervalMs);
    // Per automatic-mixer channel: the left half of a stereo pair.
    void setAutoMixerLinkedLeft(const QList<bool>& linkedLeft);

    // Debug text rows of the meter debug page.
    QStringList meterStrs() const { return m_meterStrs; }
    QStringList meterGrStrs() const { return m_meterGrStrs; }
    QStringList meterAmStrs() const { return m_meterAmStrs; }
    void beginMeterTexts();
    void appendMeterWord(int row, int word);
    void appendMeterGrWord(int row, int word);
    void setMeterText(int row, const QString& text);
    void clearAutoMixerTexts();
    void addAutoMixerText(const QString& row);
    void emitMeterTexts();
    void emitAutoMixerTexts();

Q_SIGNALS:
    void overLoadStateChanged(bool on);
    void peakHoldTimeChanged(int seconds);
    void autoMixerGainChanged();
    void autoMixerKeyInChanged();
    void mtrMeterUpdated(const QList<int>& words);
    void meterStrsChanged();
    void meterGrStrsChanged();
    void meterAmStrsChanged();

private:
    QObject* talkBackMeterObject() const;
    QObject* oscillatorMeterObject() const;
    QObject* returnTalkBackMeterObject() const;
    WvChEditInputMeter* inputBlock(int kind, int screenId) const;

    WvDataManager* m_dataManager;
    QList<QObject*> m_homeScreenMeter;
    QList<QObject*> m_meters;
    QList<QObject*> m_monitorMeter;
    QList<QObject*> m_monitor2Meter;
    QList<QObject*> m_autoMixerInputMeter;
    QList<QObject*> m_autoMixerOutputMeter;
    QList<QObject*> m_mtrMeter;
    QList<QObject*> m_moduleInputMeter;
    QList<QObject*> m_moduleEqMeter;
    QList<QObject*> m_moduleGeqMeter;
    QList<QObject*> m_moduleOverViewMeter;
    QList<QObject*> m_moduleDyn1Meter;
    QList<QObject*> m_moduleDyn2Meter;
    WvMeterData* m_talkBackMeter;
    WvMeterData* m_oscillatorMeter;
    WvMeterData* m_returnTalkBackMeter;
    QList<double> m_autoMixerGain;
    QList<bool> m_autoMixerKeyIn;
    QList<bool> m_autoMixerLinkedLeft;
    bool m_overLoadState = false;
    int m_peakHoldTime = 2;
    int m_homeSkipCount = 0;
    int m_noMeterTicks = 0;
    QByteArray m_standbyPacket;
    QStringList m_meterStrs;
    QStringList m_meterGrStrs;
    QStringList m_meterAmStrs;
};
