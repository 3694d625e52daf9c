#include "wvtalkbackoutputportselectviewmodel.h"

#include "view/wvviewmanager.h"

WvTalkbackOutputPortSelectViewModel::WvTalkbackOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KTalkbackOutputPortSelectView, dataManager, parent)
{
}

WvTalkbackOutputPortSelectViewModel::~WvTalkbackOutputPortSelectViewModel() = default;
