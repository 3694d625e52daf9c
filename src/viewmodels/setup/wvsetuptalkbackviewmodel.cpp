#include "wvsetuptalkbackviewmodel.h"

#include "view/wvviewmanager.h"

WvSetupTalkbackViewModel::WvSetupTalkbackViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupTalkbackView, dataManager, parent)
{
}

WvSetupTalkbackViewModel::~WvSetupTalkbackViewModel() = default;

void WvSetupTalkbackViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupTalkbackViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
