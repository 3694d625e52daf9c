#include "wvsetupsolooscviewmodel.h"

#include "view/wvviewmanager.h"

WvSetupSoloOscViewModel::WvSetupSoloOscViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupSoloOscView, dataManager, parent)
{
}

WvSetupSoloOscViewModel::~WvSetupSoloOscViewModel() = default;

void WvSetupSoloOscViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupSoloOscViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
