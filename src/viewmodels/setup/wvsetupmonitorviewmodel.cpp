#include "wvsetupmonitorviewmodel.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvmonitorsetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"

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

namespace {
constexpr double kSoundSpeed = 343.6; // m/s
constexpr double kFoot = 0.3048;      // m
constexpr int kDelayMaxUs = 341322;
constexpr int kLevelMax = 1023;
} // namespace

void WvSetupMonitorViewModel::setShowMonitorExclusivePopup(bool show)
{
    if (m_showMonitorExclusivePopup == show)
        return;
    m_showMonitorExclusivePopup = show;
    Q_EMIT showMonitorExclusivePopupChanged();
}

void WvSetupMonitorViewModel::setDimmerLevel_public(int index, int value)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setDimmerLevel_public"))
        return;
    const int v = std::clamp(value, -40, 0);
    if (monitor->dimmerLevel().value(index) == v)
        return;
    monitor->setDimmerLevelAt(index, v);
    dataManager()->sendInt8(address(index == 0 ? WvDid::KDID_MonitorDimmerLevel : WvDid::KDID_Monitor2DimmerLevel, 0), v);
}

void WvSetupMonitorViewModel::setVolumeLevel_public(int value)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    const int v = std::clamp(value, 0, kLevelMax);
    if (!monitor || monitor->volumeLevel() == v)
        return;
    monitor->setVolumeLevel(v);
    dataManager()->sendInt32(address(WvDid::KDID_Monitor2Level, 0), v);
}

void WvSetupMonitorViewModel::setMonitorDirectOutVolume_public(int index, int value)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || !validMonitor(index, "setMonitorDirectOutVolume_public"))
        return;
    const int v = std::clamp(value, 0, kLevelMax);
    if (monitor->directOutLevel().value(index) == v)
        return;
    monitor->setDirectOutLevelAt(index, v);
    dataManager()->sendInt32(address(index == 0 ? WvDid::KDID_MonitorDirOutLevel : WvDid::KDID_Monitor2DirOutLevel, 0), v);
}

void WvSetupMonitorViewModel::setDelayUs(int us)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    const int v = std::clamp(us, 0, kDelayMaxUs);
    if (!monitor || monitor->delayTime() == v)
        return;
    monitor->setDelayTime(v);
    dataManager()->sendInt32(address(WvDid::KDID_MonitorDelayTime, 0), v);
}

void WvSetupMonitorViewModel::setDelayUnitMeter_public(double m)
{
    if (!std::isnan(m))
        setDelayUs(int(std::clamp(m * 1e6 / kSoundSpeed, 0.0, double(kDelayMaxUs))));
}

void WvSetupMonitorViewModel::setDelayUnitFeet_public(double ft)
{
    if (!std::isnan(ft))
        setDelayUs(int(std::clamp(ft * kFoot * 1e6 / kSoundSpeed, 0.0, double(kDelayMaxUs))));
}

void WvSetupMonitorViewModel::setDelayUnitMsec_public(double ms)
{
    if (std::isnan(ms))
        return;
    // Whole hundredths, rounded first so that a typed 0.58 is 58 and not 57.99…;
    // an odd count goes one down. Counted in microseconds, so 4.02 stays 4020.
    int hundredths = int(std::floor(std::round(std::clamp(ms, -1.0, 1000.0) * 100.0 * 1e6) / 1e6));
    hundredths -= hundredths % 2;
    setDelayUs(hundredths * 10);
}

double WvSetupMonitorViewModel::msecToMeter(double ms) const
{
    return std::round(ms * kSoundSpeed * 10.0 / 1000.0) / 10.0;
}

double WvSetupMonitorViewModel::msecToFeet(double ms) const
{
    return std::round(ms * kSoundSpeed * 10.0 / 1000.0 / kFoot) / 10.0;
}

void WvSetupMonitorViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    WvMonitorSetting* monitor = dataManager() ? dataManager()->monitorObject() : nullptr;
    if (!monitor || value == 0)
        return;
    if (!m_showMonitorExclusivePopup) {
        if (index == 2 || index == 6) {
            // One detent is one dB, pushed or not: the panel's triangles give the fine step.
            const int m = index == 2 ? 0 : 1;
            setDimmerLevel_public(m, monitor->dimmerLevel().value(m) + value);
        } else if (index == 7) {
            const int v = monitor->volumeLevel();
            setVolumeLevel_public(v + KvChEditFxViewModel::levelStepDelta(v, fine, value));
        }
        return;
    }
    if (index == 1) {
        const double ms = monitor->delayTime() / 1000.0;
        switch (monitor->delayUnit()) {
        case 0:
            setDelayUnitMeter_public(msecToMeter(ms) + (fine ? 0.1 : 2.0) * value);
            break;
        case 1:
            setDelayUnitFeet_public(msecToFeet(ms) + (fine ? 0.1 : 5.0) * value);
            break;
        default:
            setDelayUnitMsec_public(ms + (fine ? 0.02 : 5.0) * value);
            break;
        }
    } else if (index == 3 || index == 4) {
        const int m = index - 3;
        const int v = monitor->directOutLevel().value(m);
        setMonitorDirectOutVolume_public(m, v + KvChEditFxViewModel::levelStepDelta(v, fine, value));
    }
}
