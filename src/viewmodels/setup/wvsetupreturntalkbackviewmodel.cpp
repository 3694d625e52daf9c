#include "wvsetupreturntalkbackviewmodel.h"

#include "view/wvviewmanager.h"

WvSetupReturnTalkbackViewModel::WvSetupReturnTalkbackViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupReturnTalkbackView, dataManager, parent)
{
}

WvSetupReturnTalkbackViewModel::~WvSetupReturnTalkbackViewModel() = default;

void WvSetupReturnTalkbackViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupReturnTalkbackViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
