#include "kvcustomlayerviewmodel.h"

#include "view/wvviewmanager.h"

KvCustomLayerViewModel::KvCustomLayerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvCustomLayerView, dataManager, parent)
{
}

KvCustomLayerViewModel::~KvCustomLayerViewModel() = default;

void KvCustomLayerViewModel::setMaster(int master)
{
    if (m_master == master)
        return;
    m_master = master;
    Q_EMIT masterChanged(master);
}
