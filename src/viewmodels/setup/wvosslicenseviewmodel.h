#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KOssLicenseView page, one object per screen.
class WvOssLicenseViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvOssLicenseViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvOssLicenseViewModel() override;
};
