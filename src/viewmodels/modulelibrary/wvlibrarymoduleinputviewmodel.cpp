#include "wvlibrarymoduleinputviewmodel.h"

#include "view/wvviewmanager.h"

WvLibraryModuleInputViewModel::WvLibraryModuleInputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelBase(WvViewManager::KLibraryModule_Input, dataManager, parent)
{
}

WvLibraryModuleInputViewModel::~WvLibraryModuleInputViewModel() = default;

bool WvLibraryModuleInputViewModel::isSupportedChannelType(int channelType)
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

void WvLibraryModuleInputViewModel::appDisplayLibraryData(const QByteArray& data)
{
    setPreviewData(data);
}
