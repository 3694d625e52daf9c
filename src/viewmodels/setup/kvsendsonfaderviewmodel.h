#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvSendsOnFaderView page, one object per screen.
class KvSendsOnFaderViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSendsOnFaderViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSendsOnFaderViewModel() override;

    // Makes a mix (768-789) or FX send (512-515) the sends-on-fader bus.
    Q_INVOKABLE void setSendsOnFaderMix(int mix);

    // The page has no encoder functions: all eight LEDs go dark.
    void setupLedEncoder() override;
};
