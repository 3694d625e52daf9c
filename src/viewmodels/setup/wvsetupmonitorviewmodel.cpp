#include "wvsetupmonitorviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvmonitorsetting.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

WvSetupMonitorViewModel::WvSetupMonitorViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupMonitorView, dataManager, parent)
{
}

WvSetupMonitorViewModel::~WvSetupMonitorViewModel() = default;

void WvSetupMonitorViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupMonitorViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void WvSetupMonitorViewModel::sendPerMonitor(int index, int didMonitor1, int didMonitor2, bool value)
{
    if (WvDataManager* data = dataManager())
        data->sendUInt8(address(index == 0 ? didMonitor1 : didMonitor2, 0), value ? 1 : 0);
}

namespace {
bool validMonitor(int index, const char* what)
{
    if (index == 0 || index == 1)
        return true;
    qDebug().noquote() << QStringLiteral("%1. Invalid index number: %2").arg(QLatin1String(what)).arg(index);
    return false;
}
} // namespace

void WvSetupMonitorViewModel::setMonitorMute(int index, bool isOn)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setMonitorMute"))
        return;
    if (!isOn && monitor->muteByLocation.value(index, false)) {
        qDebug().noquote() << QStringLiteral("setMonitorMute. Can not MUTE OFF by Location. %1 %2").arg(index).arg(0);
        return;
    }
    monitor->setMuteOnAt(index, isOn);
    sendPerMonitor(index, WvDid::KDID_MonitorMuteSw, WvDid::KDID_Monitor2MuteSw, isOn);
}

void WvSetupMonitorViewModel::setMonitorFollow(int value)
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    if (WvMonitorSetting* monitor = data->monitorObject())
        monitor->setMonFollow(value);
    data->sendUInt8(address(WvDid::KDID_MonitorFollowMode, 0), value);
}

void WvSetupMonitorViewModel::setMonitorSelAdd(int index, bool isOn)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    qDebug().noquote() << QStringLiteral("=ADD= :%1,%2").arg(index).arg(isOn ? 1 : 0);
    if (!monitor || !validMonitor(index, "setMonitorSelAdd"))
        return;
    monitor->setMonAddAt(index, isOn);
    sendPerMonitor(index, WvDid::KDID_MonitorAddMode, WvDid::KDID_Monitor2AddMode, isOn);
}

void WvSetupMonitorViewModel::setPFLtoMonitor(int index, bool isOn)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setPFLtoMonitor"))
        return;
    monitor->setPflToMonAt(index, isOn);
    sendPerMonitor(index, WvDid::KDID_PFLtoMon1, WvDid::KDID_PFLtoMon2, isOn);
}

void WvSetupMonitorViewModel::setAFLtoMonitor(int index, bool isOn)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setAFLtoMonitor"))
        return;
    monitor->setAflToMonAt(index, isOn);
    sendPerMonitor(index, WvDid::KDID_AFLtoMon1, WvDid::KDID_AFLtoMon2, isOn);
}

void WvSetupMonitorViewModel::setMono(int index, bool mono)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setMono"))
        return;
    monitor->setMonoAt(index, mono);
    sendPerMonitor(index, WvDid::KDID_MonitorMono, WvDid::KDID_Monitor2Mono, mono);
}

void WvSetupMonitorViewModel::setDimmer(int index, bool dimmer)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setDimmer"))
        return;
    monitor->setDimmerAt(index, dimmer);
    sendPerMonitor(index, WvDid::KDID_MonitorDimmerSw, WvDid::KDID_Monitor2DimmerSw, dimmer);
}

void WvSetupMonitorViewModel::setExclusiveSelect(bool isOn)
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    if (WvMonitorSetting* monitor = data->monitorObject())
        monitor->setExclusiveSel(isOn ? 1 : 0);
    data->sendUInt8(address(WvDid::KDID_MonitorExclusiveSelect, 0), isOn ? 1 : 0);
}
