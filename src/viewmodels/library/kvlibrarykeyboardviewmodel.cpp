#include "kvlibrarykeyboardviewmodel.h"

#include "view/wvviewmanager.h"

KvLibraryKeyboardViewModel::KvLibraryKeyboardViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvLibraryKeyboardView, dataManager, parent)
{
}

KvLibraryKeyboardViewModel::~KvLibraryKeyboardViewModel() = default;
