#include "kvmultitrackrecorderviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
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

void KvMultiTrackRecorderViewModel::sendSetStartLevelCmd(int level)
{
    qDebug().noquote() << QStringLiteral("Start Level Command : %1").arg(level);
    if (level <= 0 && dataManager())
        dataManager()->sendInt8(DidAddress::address(WvDid::KDID_XRWTSetStartLevel, 0), level);
}

void KvMultiTrackRecorderViewModel::sendSetEndLevelCmd(int level)
{
    qDebug().noquote() << QStringLiteral("End Level Command : %1").arg(level);
    if (level <= 0 && dataManager())
        dataManager()->sendInt8(DidAddress::address(WvDid::KDID_XRWTSetEndLevel, 0), level);
}

void KvMultiTrackRecorderViewModel::sendSetEndTimeCmd(int time)
{
    qDebug().noquote() << QStringLiteral("End Time Command : %1").arg(time);
    if (dataManager())
        dataManager()->sendUInt8(DidAddress::address(WvDid::KDID_XRWTSetEndTime, 0), time);
}
