#include "kvlabelsetupviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "names/kvnames.h"
#include "view/wvviewmanager.h"

KvLabelSetupViewModel::KvLabelSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KLabelSetupView, dataManager, parent)
{
}

KvLabelSetupViewModel::~KvLabelSetupViewModel() = default;

void KvLabelSetupViewModel::setModuleNameUpperSelect(int value)
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    if (KvNames* names = data->names())
        names->setModuleNameUpperSelect(value);
    data->sendUInt8(DidAddress::address(WvDid::KDID_NameDisplay_Module, 1), quint8(value));
}
