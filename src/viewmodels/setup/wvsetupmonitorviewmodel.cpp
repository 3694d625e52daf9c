#include "wvsetupmonitorviewmodel.h"

#include "view/wvviewmanager.h"

WvSetupMonitorViewModel::WvSetupMonitorViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupMonitorView, dataManager, parent)
{
}

WvSetupMonitorViewModel::~WvSetupMonitorViewModel() = default;

void WvSetupMonitorViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupMonitorViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
