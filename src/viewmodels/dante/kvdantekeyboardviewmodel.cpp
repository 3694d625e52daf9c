#include "kvdantekeyboardviewmodel.h"

#include "view/wvviewmanager.h"

KvDanteKeyboardViewModel::KvDanteKeyboardViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteKeyboardView, dataManager, parent)
{
}

KvDanteKeyboardViewModel::~KvDanteKeyboardViewModel() = default;

void KvDanteKeyboardViewModel::releaseTemporaryPreampControl() {}
