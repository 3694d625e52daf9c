#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KSetupSoloOscView page, one object per screen.
class WvSetupSoloOscViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvSetupSoloOscViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSetupSoloOscViewModel() override;

    void onActivated() override;
    void onDeactivated() override;

    // Solo type 0 or 1, stored and written to the console; another type changes nothing.
    Q_INVOKABLE void setSoloType(int type);
    // Oscillator on or off, stored and written to the console. 0.
    Q_INVOKABLE int setOscSwitch(bool sw);

    // Entry-panel setters: kept within range, stored and written when the value changes.
    Q_INVOKABLE void setSoloLevel_public(int value);
    Q_INVOKABLE void setOscLevel_public(int value);
    // Encoders 2 (solo level), 5 (oscillator level) and 7 (oscillator frequency, sine only).
    void handleEncoderEvent(int index, bool fine, int value) override;
};
