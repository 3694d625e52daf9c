#include "kvsendsonfaderviewmodel.h"

#include "view/wvviewmanager.h"

KvSendsOnFaderViewModel::KvSendsOnFaderViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSendsOnFaderView, dataManager, parent)
{
}

KvSendsOnFaderViewModel::~KvSendsOnFaderViewModel() = default;
