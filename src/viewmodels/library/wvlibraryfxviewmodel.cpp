#include "wvlibraryfxviewmodel.h"

WvLibraryFxViewModel::WvLibraryFxViewModel(int viewType, WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelCommon(viewType, dataManager, parent)
{
}

WvLibraryFxViewModel::~WvLibraryFxViewModel() = default;

bool WvLibraryFxViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 2:
        return true;
    default:
        return false;
    }
}

void WvLibraryFxViewModel::appDisplayLibraryData(const QByteArray& data)
{
    setPreviewData(data);
}
