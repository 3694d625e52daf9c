#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvSetupSlotView page, one object per screen.
class KvSetupSlotViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSetupSlotViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSetupSlotViewModel() override;

    // Attenuator of output arg_ch (0-15) of card slot arg_slot (0-1): cut to a whole dB
    // within -14 ... 0 (not a number: -14), stored and written in tenths when it changes.
    Q_INVOKABLE void setLevel_public(int arg_slot, int arg_ch, double arg_value);
    // Encoders 0-3 card slot 1, 4-7 card slot 2: the marked output moves 0.5 dB per detent.
    void handleEncoderEvent(int index, bool fine, int value) override;
};
