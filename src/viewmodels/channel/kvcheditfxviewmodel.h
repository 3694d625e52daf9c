#pragma once

#include <QString>
#include <functional>

#include "view/wvviewmodelbase.h"

class QTimer;

// View model of the effect-unit page: the unit is the FX return channel shown
// (512-515, unit = chid - 512). Type, eight parameters, levels, bypass, tap
// tempo, encoder rows and the user keys that open this page.
class KvChEditFxViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
    Q_PROPERTY(QString dummystr READ dummystr NOTIFY dummystrChanged)
public:
    static constexpr int kTapButtons = 3;

    KvChEditFxViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvChEditFxViewModel() override;

    int selectedSection() const { return m_selectedSection; }
    void setSelectedSection(int section);
    QString dummystr() const { return QString(); }

    void setChannelId(int chid) override;
    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    Q_INVOKABLE int setFxType(int value);
    Q_INVOKABLE int setParameter(int index, double value);
    Q_INVOKABLE int setFxBypass(bool enable);
    Q_INVOKABLE void tapTempoPressed(int index);
    Q_INVOKABLE void setInputLevel_public(int arg_value);
    Q_INVOKABLE void setOutputLevel_public(int arg_value);
    Q_INVOKABLE void setMixLevel_public(int arg_value);
    Q_INVOKABLE void setFxParamValue_app(const QString& text_value, int fxType, int paramNo);
    Q_INVOKABLE void dummystr_app() { Q_EMIT dummystrChanged(); }

    // Lights the user keys that open this page for this unit while screen 0
    // shows it; darkens the other keys of this page. Skipped while an image is
    // being applied.
    void refreshUserKeyLeds();

    // The change of a fader-scale level for one encoder turn: 0 dB (816) is a
    // detent that a step never passes, the -inf region and the top jump.
    static int levelStepDelta(int value, bool fine, int delta);
    // Longest tap interval in ms of an effect type; 0 for a type without tap tempo.
    static int tapRangeMs(int fxType);
    void stepLevel(int did, bool fine, int delta);
    void stepMixLevel(bool fine, int delta);
    void stepParameter(int index, double delta);

    // Seams: the encoder step of an effect parameter (fine, delta, type,
    // parameter) and the remaining time of tap timer 1-3 (-1 when stopped).
    using ParamStep = std::function<double(bool, int, int, int)>;
    void setParamStepSource(ParamStep step) { m_paramStep = std::move(step); }
    using TapRemaining = std::function<int(int)>;
    void setTapRemainingSource(TapRemaining remaining) { m_tapRemaining = std::move(remaining); }
    QTimer* tapTimer(int button) const;

Q_SIGNALS:
    void selectedSectionChanged(int section);
    void dummystrChanged();

private:
    bool unit(int& unitIndex) const;
    bool readType(int& type) const;
    void updateLedEncoder(bool force);
    void setLevel(int did, int value);
    void setUserKeyLeds(bool leaving);

    int m_selectedSection = 1;
    QTimer* m_tapTimers[kTapButtons] = {};
    ParamStep m_paramStep;
    TapRemaining m_tapRemaining;
};
