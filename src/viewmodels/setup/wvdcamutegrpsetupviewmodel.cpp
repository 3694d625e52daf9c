#include "wvdcamutegrpsetupviewmodel.h"

#include "view/wvviewmanager.h"

WvDcaMuteGrpSetupViewModel::WvDcaMuteGrpSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KDcaMuteGrpSetupView, dataManager, parent)
{
}

WvDcaMuteGrpSetupViewModel::~WvDcaMuteGrpSetupViewModel() = default;

void WvDcaMuteGrpSetupViewModel::setDcaMuteGroupSelectTabIndex(const QList<int>& list)
{
    if (list == m_dcaMuteGroupSelectTabIndex)
        return;
    m_dcaMuteGroupSelectTabIndex = list;
    Q_EMIT dcaMuteGroupSelectTabIndexChanged();
}
