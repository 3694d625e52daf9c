#include "kvcheditfxviewmodel.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "names/kvfxparams.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kFxReturnFirst = 512;
constexpr int kUnits = 4;
constexpr int kTypes = 12;
constexpr int kParams = 8;
constexpr int kZeroDb = 816;
constexpr int kLevelMax = 1023;
constexpr int kMixMax = 100;
constexpr int kUserKeys = 82;
constexpr int kScreenFunction = 21;

// Types with an upper encoder row: STEREO REVERB, DELAY LCR, CHORUS.
bool hasUpperRow(int type)
{
    return type == 1 || type == 7 || type == 8;
}

// Encoder LED colours (0: off) of the upper row and of the lower row per type;
// types 4-6 share one row.
constexpr int kLedRows[11][8] = {
    {7, 0, 0, 0, 0, 0, 7, 7}, // upper row
    {7, 4, 4, 4, 3, 0, 7, 7}, // REVERB
    {4, 4, 4, 3, 2, 2, 1, 1}, // STEREO REVERB
    {7, 4, 4, 4, 3, 0, 7, 7}, // PLATE REVERB
    {7, 4, 4, 4, 0, 0, 7, 7}, // GATE REVERB
    {7, 4, 4, 0, 3, 0, 7, 7}, // MONO, STEREO, PING-PONG DELAY
    {3, 4, 4, 4, 4, 2, 2, 2}, // DELAY LCR
    {4, 4, 0, 3, 3, 3, 3, 0}, // CHORUS
    {7, 4, 4, 3, 3, 0, 7, 7}, // FLANGER
    {7, 4, 4, 3, 3, 0, 7, 7}, // PHASER
    {7, 4, 3, 4, 3, 0, 7, 7}, // PITCH SHIFTER
};
constexpr int kLedRowOfType[kTypes] = {1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 10};

} // namespace

int KvChEditFxViewModel::tapRangeMs(int fxType)
{
    switch (fxType) {
    case 4: // MONO DELAY
    case 7: // DELAY LCR
        return 3000;
    case 5: // STEREO DELAY
    case 6: // PING-PONG DELAY
        return 1500;
    default:
        return 0;
    }
}

KvChEditFxViewModel::KvChEditFxViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvEditFxView, dataManager, parent)
    , m_paramStep(&KvFxParams::encoderStep)
{
    for (QTimer*& timer : m_tapTimers) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    m_tapRemaining = [this](int button) {
        QTimer* timer = tapTimer(button);
        return timer && timer->isActive() ? timer->remainingTime() : -1;
    };
}

KvChEditFxViewModel::~KvChEditFxViewModel() = default;

QTimer* KvChEditFxViewModel::tapTimer(int button) const
{
    return button >= 1 && button <= kTapButtons ? m_tapTimers[button - 1] : nullptr;
}

bool KvChEditFxViewModel::isSupportedChannelType(int channelType)
{
    return channelType == WvChannels::KTYPE_FXRTN;
}

bool KvChEditFxViewModel::unit(int& unitIndex) const
{
    unitIndex = channelId() - kFxReturnFirst;
    return dataManager() && unitIndex >= 0 && unitIndex < kUnits;
}

bool KvChEditFxViewModel::readType(int& type) const
{
    int u = 0;
    return unit(u) && dataManager()->getModuleValue(channelId(), WvDid::KDID_FxType, type) == 0;
}

void KvChEditFxViewModel::setSelectedSection(int section)
{
    if (section < 0 || section > 1 || section == m_selectedSection)
        return;
    m_selectedSection = section;
    Q_EMIT selectedSectionChanged(section);
    updateLedEncoder(false);
}

void KvChEditFxViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    setChEditMeterSel(0);
    updateLedEncoder(false);
    refreshUserKeyLeds();
}

void KvChEditFxViewModel::onActivated()
{
    updateLedEncoder(false);
    refreshUserKeyLeds();
}

void KvChEditFxViewModel::onDeactivated()
{
    setUserKeyLeds(true);
}

void KvChEditFxViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() != 1)
        return;
    bool ok = false;
    const int chid = param.first().toInt(&ok);
    if (!ok || chid == -1 || (chid >> 8) != WvChannels::KTYPE_FXRTN)
        return;
    setChannelId(chid);
}

void KvChEditFxViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void KvChEditFxViewModel::updateLedEncoder(bool force)
{
    int type = 0;
    if (!isActive() || !readType(type))
        return;
    int row = 0;
    if (m_selectedSection != 0) {
        if (type < 0 || type >= kTypes) {
            qDebug() << "updateLedEncoder" << "reference error! out of index";
            return;
        }
        row = kLedRowOfType[type];
    }
    QList<QPair<int, int>> leds;
    for (int colour : kLedRows[row])
        leds.append({colour ? 1 : 0, colour});
    setLedEncoderBlock(leds, force);
}

// ---------------------------------------------------------------------------
// Values of the unit

int KvChEditFxViewModel::setFxType(int value)
{
    int u = 0;
    int type = 0;
    if (!readType(type))
        return -1;
    unit(u);
    if (value != type) {
        dataManager()->setModuleValue(channelId(), WvDid::KDID_FxType, value);
        dataManager()->sendUInt8(address(WvDid::KDID_FxType, u), value);
        if (KvFxParams* params = dataManager()->kvFxParamsObject())
            params->setLibraryName(u, QString());
    }
    updateLedEncoder(false);
    return 0;
}

int KvChEditFxViewModel::setParameter(int index, double value)
{
    // Index 8 would address the DID after the last parameter.
    int u = 0;
    double current = 0.0;
    if (index < 0 || index >= kParams || !unit(u)
        || dataManager()->getModuleDoubleValue(channelId(), WvDid::KDID_FxParam1 + index, current) != 0)
        return -1;
    const double next = std::clamp(value, 0.0, 1.0);
    if (next != current) {
        dataManager()->setModuleDoubleValue(channelId(), WvDid::KDID_FxParam1 + index, next);
        dataManager()->sendFloat(address(WvDid::KDID_FxParam1 + index, u), next);
    }
    return 0;
}

int KvChEditFxViewModel::setFxBypass(bool enable)
{
    int u = 0;
    int bypass = 0;
    if (!unit(u) || dataManager()->getModuleValue(channelId(), WvDid::KDID_FxBypassSw, bypass) != 0)
        return -1;
    if (bypass != int(enable)) {
        dataManager()->setModuleValue(channelId(), WvDid::KDID_FxBypassSw, enable ? 1 : 0);
        dataManager()->sendUInt8(address(WvDid::KDID_FxBypassSw, u), enable ? 1 : 0);
    }
    return 0;
}

void KvChEditFxViewModel::tapTempoPressed(int index)
{
    QTimer* timer = tapTimer(index);
    int type = 0;
    int u = 0;
    if (!timer || !readType(type) || !unit(u))
        return;
    const int range = tapRangeMs(type);
    if (range == 0)
        return;
    const int remaining = m_tapRemaining(index);
    if (remaining < 0) {
        timer->start(range);
        return;
    }
    const int elapsed = std::clamp(range - remaining, 0, range);
    const float value = float(elapsed) / float(range);
    const int did = WvDid::KDID_FxParam1 + index;
    dataManager()->setModuleDoubleValue(channelId(), did, double(value));
    dataManager()->sendFloat(address(did, u), double(value));
    timer->stop();
}

void KvChEditFxViewModel::setLevel(int did, int value)
{
    int u = 0;
    if (!unit(u))
        return;
    value = std::clamp(value, 0, kLevelMax);
    dataManager()->setModuleValue(channelId(), did, value);
    dataManager()->sendUInt32(address(did, u), uint(value));
}

void KvChEditFxViewModel::setInputLevel_public(int arg_value)
{
    setLevel(WvDid::KDID_FxInLevel, arg_value);
}

void KvChEditFxViewModel::setOutputLevel_public(int arg_value)
{
    setLevel(WvDid::KDID_FxOutLevel, arg_value);
}

void KvChEditFxViewModel::setMixLevel_public(int arg_value)
{
    int u = 0;
    if (!unit(u))
        return;
    const int value = std::clamp(arg_value, 0, kMixMax);
    dataManager()->setModuleValue(channelId(), WvDid::KDID_FxMixLevel, value);
    dataManager()->sendInt8(address(WvDid::KDID_FxMixLevel, u), value);
}

void KvChEditFxViewModel::setFxParamValue_app(const QString& text_value, int fxType, int paramNo)
{
    bool ok = false;
    const double typed = text_value.trimmed().toDouble(&ok);
    int u = 0;
    if (!ok || paramNo < 0 || paramNo >= kParams || !unit(u))
        return;
    KvFxParams* params = dataManager()->kvFxParamsObject();
    if (!params) {
        qWarning() << Q_FUNC_INFO << "no effect parameter tables";
        return;
    }
    const double target = double(float(params->getFxParamValue_app(typed, fxType, paramNo)));
    double current = 0.0;
    if (dataManager()->getModuleDoubleValue(channelId(), WvDid::KDID_FxParam1 + paramNo, current) != 0)
        return;
    stepParameter(paramNo, target - current);
}

// ---------------------------------------------------------------------------
// Steps

int KvChEditFxViewModel::levelStepDelta(int v, bool fine, int d)
{
    int target = 0;
    if (fine) {
        if (v <= 10 && d > 0)
            target = 11;
        else if (v >= 1018 && d < 0)
            target = 1016;
        else if (v >= 815 && v <= 817)
            target = d > 0 ? 818 : 814;
        else if (v == 814 && d > 0)
            target = 816;
        else if (v == 818 && d < 0)
            target = 816;
        else
            target = v + d;
    } else {
        if (v <= 10 && d > 0)
            target = 50;
        else if (v >= 1018 && d < 0)
            target = 977;
        else if (v >= 815 && v <= 817)
            target = d > 0 ? 857 : 775;
        else if (v >= 775 && v <= 814 && d > 0)
            target = 816;
        else if (v >= 818 && v <= 857 && d < 0)
            target = 816;
        else
            target = v + 40 * d;
    }
    int n = std::clamp(target, 0, kLevelMax);
    if ((v > kZeroDb && n < kZeroDb) || (v < kZeroDb && n > kZeroDb))
        n = kZeroDb;
    return n - v;
}

void KvChEditFxViewModel::stepLevel(int did, bool fine, int delta)
{
    int u = 0;
    int v = 0;
    if (!unit(u) || dataManager()->getModuleValue(channelId(), did, v) != 0)
        return;
    const int n = v + levelStepDelta(v, fine, delta);
    if (n == v)
        return;
    dataManager()->setModuleValue(channelId(), did, n);
    dataManager()->sendUInt32(address(did, u), uint(n));
}

void KvChEditFxViewModel::stepMixLevel(bool fine, int delta)
{
    int u = 0;
    int v = 0;
    if (!unit(u) || dataManager()->getModuleValue(channelId(), WvDid::KDID_FxMixLevel, v) != 0)
        return;
    const int n = std::clamp(v + (fine ? delta : 5 * delta), 0, kMixMax);
    if (n == v)
        return;
    dataManager()->setModuleValue(channelId(), WvDid::KDID_FxMixLevel, n);
    dataManager()->sendInt8(address(WvDid::KDID_FxMixLevel, u), n);
}

void KvChEditFxViewModel::stepParameter(int index, double delta)
{
    int u = 0;
    double c = 0.0;
    const int did = WvDid::KDID_FxParam1 + index;
    if (index < 0 || index >= kParams || !unit(u) || dataManager()->getModuleDoubleValue(channelId(), did, c) != 0)
        return;
    double t = c + delta;
    if (t < 1e-6)
        t = 0.0;
    else if (t > 0.999999)
        t = 1.0;
    if (t == c)
        return;
    dataManager()->setModuleDoubleValue(channelId(), did, t);
    dataManager()->sendFloat(address(did, u), t);
}

void KvChEditFxViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    int type = 0;
    if (index < 0 || index > 7 || !readType(type))
        return;
    const bool twoRows = hasUpperRow(type);
    const bool lower = m_selectedSection == 1;
    if (lower && twoRows) {
        stepParameter(index, m_paramStep(fine, delta, type, index));
        return;
    }
    if (lower && index >= 1 && index <= 5) {
        stepParameter(index, m_paramStep(fine, delta, type, index));
        return;
    }
    // The level encoders: the lower row of one-row types, the upper row of the others.
    if (lower == twoRows)
        return;
    if (index == 0)
        stepLevel(WvDid::KDID_FxInLevel, fine, delta);
    else if (index == 6)
        stepMixLevel(fine, delta);
    else if (index == 7)
        stepLevel(WvDid::KDID_FxOutLevel, fine, delta);
}

// ---------------------------------------------------------------------------
// User keys that open this page

void KvChEditFxViewModel::setUserKeyLeds(bool leaving)
{
    WvDataManager* data = dataManager();
    WvUserDefinedControls* controls = data ? data->userDefinedControls() : nullptr;
    if (!controls)
        return;
    WvViewManager* views = data->viewManager();
    const bool shown = views && views->currentView(0) == WvViewManager::KKvEditFxView;
    for (int key = 0; key < kUserKeys; ++key) {
        WvUserKey* userKey = controls->userKeyAt(key);
        WvKeyAssign* assign = userKey ? userKey->assign() : nullptr;
        if (!assign || assign->keyFunc() != kScreenFunction)
            continue;
        const QList<int> param = assign->param();
        if (param.value(0, -1) != WvViewManager::KKvEditFxView)
            continue;
        const bool lit = shown && param.size() > 1 && param.at(1) == channelId();
        if (leaving && !lit)
            continue;
        const int status = lit && !leaving ? 1 : 0;
        const int led = key < 6 ? key + 12 : (key < 18 ? key - 6 : key);
        if (WvKeyHandler* keys = data->keyHandler())
            keys->setUserKeyLedStatus(led, status);
        data->sendUInt8(address(WvDid::KDID_LEDStatusUserSw, led), status);
    }
}

void KvChEditFxViewModel::refreshUserKeyLeds()
{
    if (dataManager() && dataManager()->storedImageFlag())
        return;
    setUserKeyLeds(false);
}
