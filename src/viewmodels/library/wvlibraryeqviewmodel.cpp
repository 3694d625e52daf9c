#include "wvlibraryeqviewmodel.h"

#include "view/wvviewmanager.h"

WvLibraryEQViewModel::WvLibraryEQViewModel(WvDataManager* dataManager, QObject* parent)
    : WvLibraryViewModelBase(WvViewManager::KLibraryEQ, dataManager, parent)
{
}

WvLibraryEQViewModel::~WvLibraryEQViewModel() = default;

bool WvLibraryEQViewModel::isSupportedChannelType(int channelType)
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

int WvLibraryEQViewModel::riffToTempValues(const QByteArray& data)
{
    m_tempData = data;
    return 0;
}

void WvLibraryEQViewModel::appDisplayTempData()
{
    setPreviewData(m_tempData);
}
