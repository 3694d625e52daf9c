#pragma once

#include <QObject>
#include <QString>

// Preferences of the console.
class KvPreferencesSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool status_OATallyInput READ status_OATallyInput WRITE setStatus_OATallyInput NOTIFY status_OATallyInputChanged)
    Q_PROPERTY(int keyboardType READ keyboardType WRITE setKeyboardType NOTIFY keyboardTypeChanged)
    Q_PROPERTY(int fadeCurve READ fadeCurve WRITE setFadeCurve NOTIFY fadeCurveChanged)
    Q_PROPERTY(bool onAirInhibitEnable READ onAirInhibitEnable WRITE setOnAirInhibitEnable NOTIFY onAirInhibitEnableChanged)
    Q_PROPERTY(bool isMuteGroup READ isMuteGroup WRITE setIsMuteGroup NOTIFY isMuteGroupChanged)
    Q_PROPERTY(bool isDcaMute READ isDcaMute WRITE setIsDcaMute NOTIFY isDcaMuteChanged)
    Q_PROPERTY(bool isDcaSolo READ isDcaSolo WRITE setIsDcaSolo NOTIFY isDcaSoloChanged)
    Q_PROPERTY(int eqParamsOrder READ eqParamsOrder WRITE setEqParamsOrder NOTIFY eqParamsOrderChanged)
    Q_PROPERTY(bool fanStatus READ fanStatus WRITE setFanStatus NOTIFY fanStatusChanged)
    Q_PROPERTY(bool systemStatus READ systemStatus WRITE setSystemStatus NOTIFY systemStatusChanged)
    Q_PROPERTY(bool cpuStatus READ cpuStatus WRITE setCpuStatus NOTIFY cpuStatusChanged)
    Q_PROPERTY(bool dspStatus READ dspStatus WRITE setDspStatus NOTIFY dspStatusChanged)
    Q_PROPERTY(bool contrastGang READ contrastGang WRITE setContrastGang NOTIFY contrastGangChanged)
    Q_PROPERTY(bool brightnessGang READ brightnessGang WRITE setBrightnessGang NOTIFY brightnessGangChanged)
    Q_PROPERTY(int digitalReferenceLevel READ digitalReferenceLevel WRITE setDigitalReferenceLevel NOTIFY digitalReferenceLevelChanged)
    Q_PROPERTY(int analogReferenceLevel READ analogReferenceLevel WRITE setAnalogReferenceLevel NOTIFY analogReferenceLevelChanged)
public:
    explicit KvPreferencesSetting(QObject* parent = nullptr);
    ~KvPreferencesSetting() override;

    bool status_OATallyInput() const { return m_status_OATallyInput; }
    void setStatus_OATallyInput(bool value);
    int keyboardType() const { return m_keyboardType; }
    void setKeyboardType(int value);
    int fadeCurve() const { return m_fadeCurve; }
    void setFadeCurve(int value);
    bool onAirInhibitEnable() const { return m_onAirInhibitEnable; }
    void setOnAirInhibitEnable(bool value);
    bool isMuteGroup() const { return m_isMuteGroup; }
    void setIsMuteGroup(bool value);
    bool isDcaMute() const { return m_isDcaMute; }
    void setIsDcaMute(bool value);
    bool isDcaSolo() const { return m_isDcaSolo; }
    void setIsDcaSolo(bool value);
    int eqParamsOrder() const { return m_eqParamsOrder; }
    void setEqParamsOrder(int value);

    bool fanStatus() const { return m_fanStatus; }
    void setFanStatus(bool value);
    bool systemStatus() const { return m_systemStatus; }
    void setSystemStatus(bool value);
    bool cpuStatus() const { return m_cpuStatus; }
    void setCpuStatus(bool value);
    bool dspStatus() const { return m_dspStatus; }
    void setDspStatus(bool value);
    bool contrastGang() const { return m_contrastGang; }
    void setContrastGang(bool value);
    bool brightnessGang() const { return m_brightnessGang; }
    void setBrightnessGang(bool value);

    int digitalReferenceLevel() const { return m_digitalReferenceLevel; }
    void setDigitalReferenceLevel(int value);
    int analogReferenceLevel() const { return m_analogReferenceLevel; }
    void setAnalogReferenceLevel(int value);

Q_SIGNALS:
    void digitalReferenceLevelChanged(int digitalReferenceLevel);
    void analogReferenceLevelChanged(int analogReferenceLevel);
    void fanStatusChanged(bool fanStatus);
    void systemStatusChanged(bool systemStatus);
    void cpuStatusChanged(bool cpuStatus);
    void dspStatusChanged(bool dspStatus);
    void contrastGangChanged(bool contrastGang);
    void brightnessGangChanged(bool brightnessGang);
    void status_OATallyInputChanged(bool status_OATallyInput);
    void keyboardTypeChanged(int keyboardType);
    void fadeCurveChanged(int fadeCurve);
    void onAirInhibitEnableChanged(bool onAirInhibitEnable);
    void isMuteGroupChanged(bool isMuteGroup);
    void isDcaMuteChanged(bool isDcaMute);
    void isDcaSoloChanged(bool isDcaSolo);
    void eqParamsOrderChanged(int eqParamsOrder);

private:
    bool m_status_OATallyInput = false;
    int m_keyboardType = 0;
    int m_fadeCurve = 0;
    bool m_onAirInhibitEnable = false;
    bool m_isMuteGroup = false;
    bool m_isDcaMute = false;
    bool m_isDcaSolo = false;
    int m_eqParamsOrder = 0;
    bool m_fanStatus = false;
    bool m_systemStatus = false;
    bool m_cpuStatus = false;
    bool m_dspStatus = false;
    bool m_contrastGang = false;
    bool m_brightnessGang = false;
    int m_digitalReferenceLevel = 0;
    int m_analogReferenceLevel = 0;

    // ==== panel, fan and temperature state the console reports ====
    // (type, name, setter suffix): stored when different, signalled with the value.
#define KV_PREFERENCES_PANEL(X) \
    X(int, lcdBrightness, LcdBrightness) X(int, chBrightness, ChBrightness) X(int, ledBrightness, LedBrightness) \
    X(int, lampBrightness, LampBrightness) X(int, chLContrast, ChLContrast) X(int, chCContrast, ChCContrast) \
    X(int, chRContrast, ChRContrast) X(int, fanSpeed, FanSpeed) \
    X(bool, snapShotStoreConfirmation, SnapShotStoreConfirmation) \
    X(bool, snapShotRecallConfirmation, SnapShotRecallConfirmation) X(bool, fanControl, FanControl) \
    X(int, fanRpm, FanRpm) X(bool, muteButtonBlink, MuteButtonBlink) X(int, systemTemperature, SystemTemperature) \
    X(int, dspTemperature, DspTemperature) X(int, cpuTemperature, CpuTemperature) \
    X(bool, dpRedundancyCheck, DpRedundancyCheck)
#define KV_PREFERENCES_PROPERTY(T, n, N) Q_PROPERTY(T n READ n WRITE set##N NOTIFY n##Changed)
#define KV_PREFERENCES_ACCESS(T, n, N) T n() const { return m_##n; } void set##N(T value);
#define KV_PREFERENCES_SIGNAL(T, n, N) void n##Changed(T n);
#define KV_PREFERENCES_MEMBER(T, n, N) T m_##n = T();
    KV_PREFERENCES_PANEL(KV_PREFERENCES_PROPERTY)
    Q_PROPERTY(QList<bool> onAirInhibit READ onAirInhibit NOTIFY onAirInhibitChanged)
public:
    static constexpr int kOnAirInhibitItems = 8;
    KV_PREFERENCES_PANEL(KV_PREFERENCES_ACCESS)
    QList<bool> onAirInhibit() const { return m_onAirInhibit; }
    // Item 0-7 of the on-air tally inhibit list; other items change nothing.
    void setOnAirInhibit(int item, bool inhibit);
Q_SIGNALS:
    KV_PREFERENCES_PANEL(KV_PREFERENCES_SIGNAL)
    void onAirInhibitChanged(QList<bool> onAirInhibit);
private:
    KV_PREFERENCES_PANEL(KV_PREFERENCES_MEMBER)
    QList<bool> m_onAirInhibit = QList<bool>(kOnAirInhibitItems, false);
};
