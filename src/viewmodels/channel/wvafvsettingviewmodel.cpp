#include "wvafvsettingviewmodel.h"

#include <QDebug>
#include <algorithm>

#include "app/printsegdebug.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "kvcheditfxviewmodel.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kLevelMax = 1023;
constexpr int kZeroDb = 816;
constexpr int kTimeMax = 100;
} // namespace

WvAfvSettingViewModel::WvAfvSettingViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAfvSettingView, dataManager, parent)
{
}

WvAfvSettingViewModel::~WvAfvSettingViewModel() = default;

bool WvAfvSettingViewModel::isSupportedChannelType(int channelType)
{
    return channelType >= 0 && channelType <= 4;
}

void WvAfvSettingViewModel::setupLedEncoder()
{
    updateLedEncoder();
}

void WvAfvSettingViewModel::refreshLedEncoder()
{
    updateLedEncoder();
}

void WvAfvSettingViewModel::updateLedEncoder()
{
    setLedEncoderBytes({1, 10, 1, 1, 1, 3, 1, 5, 0, 0, 1, 6, 1, 2, 0, 0}, true);
}

void WvAfvSettingViewModel::setAfvMasterEnable(bool onOff)
{
    if (!dataManager())
        return;
    dataManager()->setAfvMasterEnable(onOff);
    dataManager()->sendUInt8(address(WvDid::KDID_AFVMasterEnable, 0), onOff ? 1 : 0);
}

int WvAfvSettingViewModel::enableModule(int chid, bool onOff)
{
    WvModule* module = dataManager() ? dataManager()->moduleByChid(chid) : nullptr;
    if (!module || module->chid() != chid) {
        printSegDebug(QStringLiteral("int WvAfvSettingViewModel::setAfvModuleEnable(bool)"),
                      QStringLiteral("module is nullptr"), QString::number(chid));
        return -1;
    }
    module->setParam(WvDid::KDID_AFVModuleEnable, onOff ? 1 : 0);
    dataManager()->sendUInt8(address(WvDid::KDID_AFVModuleEnable, chid), onOff ? 1 : 0);
    return 0;
}

int WvAfvSettingViewModel::setAfvModuleEnable(bool onOff)
{
    qDebug() << "int WvAfvSettingViewModel::setAfvModuleEnable(bool)" << channelId() << (onOff ? "true" : "false");
    if (enableModule(channelId(), onOff) != 0)
        return -1;
    // The right half of a linked CH or MIX pair follows; ST IN and MAIN pairs
    // are one module each.
    if (linked(channelId())) {
        const int type = dataManager()->moduleByChid(channelId())->param(WvDid::KDID_ChannelType);
        if ((type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_MIX) && enableModule(channelId() + 1, onOff) != 0)
            return -1;
    }
    return 0;
}

int WvAfvSettingViewModel::setAfvModuleTest(bool onOff)
{
    setParamClampedU8(WvDid::KDID_AFVModuleTest, onOff ? 1 : 0, 0, 1);
    return 0;
}

void WvAfvSettingViewModel::setLevelToZero(int dataType)
{
    const int did = dataType == 1 ? WvDid::KDID_AFVOnLevel : (dataType == 2 ? WvDid::KDID_AFVOffLevel : 0);
    int level = 0;
    if (did == 0 || !dataManager() || dataManager()->getModuleValue(channelId(), did, level) != 0
        || level == kZeroDb)
        return;
    dataManager()->setModuleValue(channelId(), did, kZeroDb);
    dataManager()->sendUInt32(address(did, channelId()), kZeroDb);
}

void WvAfvSettingViewModel::handleEncoderEvent_public(int index, int value)
{
    m_fromPanel = true;
    handleEncoderEvent(index, true, value);
    m_fromPanel = false;
}

void WvAfvSettingViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    switch (index) {
    case 0:
        stepLevel(WvDid::KDID_AFVOnLevel, fine, delta);
        break;
    case 1:
        stepLevel(WvDid::KDID_AFVOffLevel, fine, delta);
        break;
    case 2:
        stepTime(WvDid::KDID_AFVWaitTime, fine, delta);
        break;
    case 3:
        stepTime(WvDid::KDID_AFVRiseTime, fine, delta);
        break;
    case 5:
        stepTime(WvDid::KDID_AFVHoldTime, fine, delta);
        break;
    case 6:
        stepTime(WvDid::KDID_AFVFallTime, fine, delta);
        break;
    default:
        break;
    }
}

void WvAfvSettingViewModel::stepLevel(int did, bool fine, int delta)
{
    int v = 0;
    if (!dataManager() || dataManager()->getModuleValue(channelId(), did, v) != 0)
        return;
    const int n = m_fromPanel ? std::clamp(v + delta, 0, kLevelMax)
                              : v + KvChEditFxViewModel::levelStepDelta(v, fine, delta);
    if (n == v)
        return;
    dataManager()->setModuleValue(channelId(), did, n);
    dataManager()->sendUInt32(address(did, channelId()), uint(n));
}

void WvAfvSettingViewModel::stepTime(int did, bool fine, int delta)
{
    int v = 0;
    if (!dataManager() || dataManager()->getModuleValue(channelId(), did, v) != 0)
        return;
    const int n = std::clamp(v + (fine ? delta : 5 * delta), 0, kTimeMax);
    if (n == v)
        return;
    dataManager()->setModuleValue(channelId(), did, n);
    dataManager()->sendUInt8(address(did, channelId()), n);
}
