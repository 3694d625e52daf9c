#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvPreferencesView page, one object per screen.
class KvPreferencesViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvPreferencesViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvPreferencesViewModel() override;

    // Entry-panel setters: the setting moves by value minus its current value, within
    // its range; with the gang on, the ganged companions move by the same difference.
    Q_INVOKABLE void setChLContrast_public(int value);
    Q_INVOKABLE void setChCContrast_public(int value);
    Q_INVOKABLE void setChRContrast_public(int value);
    Q_INVOKABLE void setLcdBrightness_public(int value);
    Q_INVOKABLE void setChBrightness_public(int value);
    Q_INVOKABLE void setLedBrightness_public(int value);
    Q_INVOKABLE void setLampBrightness_public(int value);
    // The fan speed moves in steps of 2 toward value, within 30-100.
    Q_INVOKABLE void setLcdFanSpeed_public(int value);
    // Encoders 0-2 contrasts, 3 fan speed (manual control only), 4-7 brightnesses.
    void handleEncoderEvent(int index, bool fine, int value) override;

private:
    void moveContrasts(int delta, int own);
    void moveBrightnesses(int delta, int own);
};
