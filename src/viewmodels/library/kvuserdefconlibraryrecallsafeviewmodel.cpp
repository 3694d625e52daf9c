#include "kvuserdefconlibraryrecallsafeviewmodel.h"

#include "view/wvviewmanager.h"

KvUserDefConLibraryRecallSafeViewModel::KvUserDefConLibraryRecallSafeViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefConLibraryRecallSafeView, dataManager, parent)
{
}

KvUserDefConLibraryRecallSafeViewModel::~KvUserDefConLibraryRecallSafeViewModel() = default;
