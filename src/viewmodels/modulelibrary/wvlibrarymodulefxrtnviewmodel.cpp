#include "wvlibrarymodulefxrtnviewmodel.h"

#include "view/wvviewmanager.h"

WvLibraryModuleFxRtnViewModel::WvLibraryModuleFxRtnViewModel(WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelBase(WvViewManager::KLibraryModule_FxRtn, dataManager, parent)
{
}

WvLibraryModuleFxRtnViewModel::~WvLibraryModuleFxRtnViewModel() = default;

bool WvLibraryModuleFxRtnViewModel::isSupportedChannelType(int channelType)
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

void WvLibraryModuleFxRtnViewModel::appDisplayLibraryData(const QByteArray& data)
{
    setPreviewData(data);
}
