#include "kveditkeyboardviewmodel.h"

#include "view/wvviewmanager.h"

namespace {
int s_tabIndex = 0;
} // namespace

KvEditKeyboardViewModel::KvEditKeyboardViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvEditKeyboardView, dataManager, parent)
{
}

KvEditKeyboardViewModel::~KvEditKeyboardViewModel() = default;

bool KvEditKeyboardViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        return true;
    default:
        return false;
    }
}

int KvEditKeyboardViewModel::tabIndex() const
{
    return s_tabIndex;
}

void KvEditKeyboardViewModel::setTabIndex(int index)
{
    if (index == s_tabIndex)
        return;
    s_tabIndex = index;
    Q_EMIT tabIndexChanged(index);
}
