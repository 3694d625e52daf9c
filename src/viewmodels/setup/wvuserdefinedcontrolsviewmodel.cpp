#include "wvuserdefinedcontrolsviewmodel.h"

#include "view/wvviewmanager.h"

WvUserDefinedControlsViewModel::WvUserDefinedControlsViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefinedControlsView, dataManager, parent)
{
}

WvUserDefinedControlsViewModel::~WvUserDefinedControlsViewModel() = default;

void WvUserDefinedControlsViewModel::setFaderPos(int faderPos)
{
    if (m_faderPos == faderPos)
        return;
    m_faderPos = faderPos;
    Q_EMIT faderPosChanged();
}
