#include "wvlibrarycompviewmodel.h"

WvLibraryCompViewModel::WvLibraryCompViewModel(int viewType, WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelCommon(viewType, dataManager, parent)
{
}

WvLibraryCompViewModel::~WvLibraryCompViewModel() = default;

bool WvLibraryCompViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

void WvLibraryCompViewModel::appDisplayGraph(const QByteArray& data)
{
    setPreviewData(data);
}
