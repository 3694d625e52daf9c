#include "wvcheditoverviewviewmodel.h"

#include <QtQml/qqml.h>

#include "view/wvviewmanager.h"

WvChEditOverviewViewModel::WvChEditOverviewViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditOverviewView, dataManager, parent)
{
    qmlRegisterType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0, "WvChEditOverviewViewModel");
}

WvChEditOverviewViewModel::~WvChEditOverviewViewModel() = default;

bool WvChEditOverviewViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}
