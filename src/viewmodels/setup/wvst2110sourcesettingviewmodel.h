#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KST2110SourceSettingView page, one object per screen.
class WvST2110SourceSettingViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvST2110SourceSettingViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvST2110SourceSettingViewModel() override;
};
