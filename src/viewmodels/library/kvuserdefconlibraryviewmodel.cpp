#include "kvuserdefconlibraryviewmodel.h"

#include "view/wvviewmanager.h"

KvUserDefConLibraryViewModel::KvUserDefConLibraryViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefConLibraryView, dataManager, parent)
{
}

KvUserDefConLibraryViewModel::~KvUserDefConLibraryViewModel() = default;

void KvUserDefConLibraryViewModel::appDisplayLibraryData(const QByteArray& data)
{
    m_previewData = data;
    Q_EMIT previewDataChanged();
}
