#include "wvst2110sourcesettingviewmodel.h"

#include "view/wvviewmanager.h"

WvST2110SourceSettingViewModel::WvST2110SourceSettingViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KST2110SourceSettingView, dataManager, parent)
{
}

WvST2110SourceSettingViewModel::~WvST2110SourceSettingViewModel() = default;
