#include "kvuserkeykeyboardviewmodel.h"

#include "view/wvviewmanager.h"

KvUserKeyKeyboardViewModel::KvUserKeyKeyboardViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserKeyKeyboardView, dataManager, parent)
{
}

KvUserKeyKeyboardViewModel::~KvUserKeyKeyboardViewModel() = default;
