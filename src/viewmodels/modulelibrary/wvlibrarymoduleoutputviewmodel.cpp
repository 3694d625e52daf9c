#include "wvlibrarymoduleoutputviewmodel.h"

#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"

WvLibraryModuleOutputViewModel::WvLibraryModuleOutputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelBase(WvViewManager::KLibraryModule_Output, dataManager, parent)
{
}

WvLibraryModuleOutputViewModel::~WvLibraryModuleOutputViewModel() = default;

bool WvLibraryModuleOutputViewModel::isSupportedChannelType(int channelType)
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

void WvLibraryModuleOutputViewModel::appDisplayLibraryData(const QByteArray& data)
{
    setPreviewData(data);
}

void WvLibraryModuleOutputViewModel::onViewChanging(int nextViewType)
{
    WvChEditGEqViewModel::endFaderControlUnlessGeqView(dataManager(), nextViewType);
}
