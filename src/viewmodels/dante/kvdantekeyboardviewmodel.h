#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteKeyboardView page, one object per screen.
class KvDanteKeyboardViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvDanteKeyboardViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteKeyboardViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;
};
