#include "kvdanteiodeviceviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

KvDanteIODeviceViewModel::KvDanteIODeviceViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceView, dataManager, parent)
{
}

KvDanteIODeviceViewModel::~KvDanteIODeviceViewModel() = default;

void KvDanteIODeviceViewModel::setTemporaryPreampControl(int device)
{
    qDebug() << Q_FUNC_INFO << device;
    if (WvDataManager* data = dataManager())
        data->sendInt32(quint32(WvDid::KDID_AppRequestTemporaryPreampControl) << 16,
                        int(0x01000000u + (quint32(device) & 0xFFFF)));
}
