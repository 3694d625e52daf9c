#include "wvtalkbackinputselectviewmodel.h"

#include "view/wvviewmanager.h"

WvTalkbackInputSelectViewModel::WvTalkbackInputSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KTalkbackInputSelectView, dataManager, parent)
{
}

WvTalkbackInputSelectViewModel::~WvTalkbackInputSelectViewModel() = default;
