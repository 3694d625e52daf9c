#include "wvlibrarygateviewmodel.h"

WvLibraryGateViewModel::WvLibraryGateViewModel(int viewType, WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelCommon(viewType, dataManager, parent)
{
}

WvLibraryGateViewModel::~WvLibraryGateViewModel() = default;

bool WvLibraryGateViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
        return true;
    default:
        return false;
    }
}

void WvLibraryGateViewModel::appDisplayGraph(const QByteArray& data)
{
    setPreviewData(data);
}
