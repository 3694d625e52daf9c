#include "kvversioninfoviewmodel.h"

#include "view/wvviewmanager.h"

KvVersionInfoViewModel::KvVersionInfoViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvVersionInfoView, dataManager, parent)
{
}

KvVersionInfoViewModel::~KvVersionInfoViewModel() = default;
