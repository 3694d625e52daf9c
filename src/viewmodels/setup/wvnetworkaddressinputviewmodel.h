#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KNetworkAddressInputView page, one object per screen.
class WvNetworkAddressInputViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvNetworkAddressInputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvNetworkAddressInputViewModel() override;
};
