#include "wvlibrarygeqviewmodel.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"

WvLibraryGEQViewModel::WvLibraryGEQViewModel(int viewType, WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelCommon(viewType, dataManager, parent)
{
}

WvLibraryGEQViewModel::~WvLibraryGEQViewModel() = default;

bool WvLibraryGEQViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 3:
    case 4:
        return true;
    default:
        return false;
    }
}

void WvLibraryGEQViewModel::appDisplayLibraryData(const QByteArray& data)
{
    setPreviewData(data);
}

void WvLibraryGEQViewModel::onViewChanging(int nextViewType)
{
    WvChEditGEqViewModel::endFaderControlUnlessGeqView(dataManager(), nextViewType);
}
