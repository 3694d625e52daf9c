#include "wvmainviewmodel.h"

#include "data/wvdatamanager.h"

#include "view/wvviewmanager.h"

WvMainViewModel::WvMainViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMainView, dataManager, parent)
{
}

WvMainViewModel::~WvMainViewModel() = default;

void WvMainViewModel::setBusMasterFaderLavelToZero(int chid, WvChannels::Type type)
{
    Q_UNUSED(type)
    if (WvDataManager* manager = dataManager())
        manager->setFaderLevelToZero(chid);
}
