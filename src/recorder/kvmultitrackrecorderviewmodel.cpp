#include "kvmultitrackrecorderviewmodel.h"

#include "view/wvviewmanager.h"

KvMultiTrackRecorderViewModel::KvMultiTrackRecorderViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvMultiTrackRecorderView, dataManager, parent)
{
}

KvMultiTrackRecorderViewModel::~KvMultiTrackRecorderViewModel() = default;

void KvMultiTrackRecorderViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void KvMultiTrackRecorderViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}
