#include "kvcheditfxviewmodel.h"

#include "view/wvviewmanager.h"

KvChEditFxViewModel::KvChEditFxViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvEditFxView, dataManager, parent)
{
}

KvChEditFxViewModel::~KvChEditFxViewModel() = default;

bool KvChEditFxViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 2:
        return true;
    default:
        return false;
    }
}

void KvChEditFxViewModel::setFxType(int value)
{
    if (m_fxType == value)
        return;
    m_fxType = value;
    Q_EMIT fxTypeChanged();
}
