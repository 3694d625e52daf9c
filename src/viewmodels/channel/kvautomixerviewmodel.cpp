#include "kvautomixerviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "names/kvautomixer.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
bool validGroup(int index)
{
    return index >= 0 && index < KvAutoMixer::kGroups;
}
bool validChannel(int index)
{
    return index >= 0 && index < KvAutoMixerViewModel::kChannels;
}
// Group row: band-pass and release of one group share a colour.
constexpr int kGroupColours[KvAutoMixer::kGroups] = {6, 8, 9, 4};
constexpr int kWeightColour = 2;
// Any write resets the mixer; the console ignores the value.
constexpr int kResetCommand = 1;
} // namespace

KvAutoMixerViewModel::KvAutoMixerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAutoMixerView, dataManager, parent)
{
}

KvAutoMixerViewModel::~KvAutoMixerViewModel() = default;

KvAutoMixer* KvAutoMixerViewModel::mixer() const
{
    WvDataManager* data = dataManager();
    return data ? data->autoMixerObject() : nullptr;
}

void KvAutoMixerViewModel::send(int did, int index, int value)
{
    if (WvDataManager* data = dataManager())
        data->sendUInt8(address(did, index), value);
}

void KvAutoMixerViewModel::onActivated()
{
    updateLedEncoder(true);
    lightViewUserKeyLeds();
}

void KvAutoMixerViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void KvAutoMixerViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void KvAutoMixerViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() != 1)
        return;
    setAutoMixerIndexOffset(param.at(0).toInt() < 8 ? 0 : 8);
}

void KvAutoMixerViewModel::setAutoMixerIndexOffset(int offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    Q_EMIT autoMixerIndexOffsetChanged();
    updateLedEncoder(false);
}

void KvAutoMixerViewModel::setIsWeightEncoder(bool on)
{
    if (m_isWeightEncoder == on)
        return;
    m_isWeightEncoder = on;
    Q_EMIT isWeightEncoderChanged();
    updateLedEncoder(false);
}

void KvAutoMixerViewModel::setTabIndex(int index)
{
    if (m_tabIndex == index)
        return;
    m_tabIndex = index;
    Q_EMIT tabIndexChanged();
}

void KvAutoMixerViewModel::setAutoMixerOn(bool isOn)
{
    KvAutoMixer* m = mixer();
    if (!m)
        return;
    m->setIsOn(isOn);
    send(WvDid::KDID_AutoMixerSw, 0, isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setTopPriorityOn(bool isOn)
{
    KvAutoMixer* m = mixer();
    if (!m)
        return;
    m->setIsTopPriorityOn(isOn);
    if (!m->isPriorityInhibitOn())
        send(WvDid::KDID_AutoMixerTopPriority, 0, isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setTopPriorityGroup(int group)
{
    KvAutoMixer* m = mixer();
    if (!m)
        return;
    m->setTopPriorityGroup(group);
    send(WvDid::KDID_AutoMixerTopPriorityGroup, 0, group);
}

void KvAutoMixerViewModel::setGroupPriorityOn(int index, bool isOn)
{
    KvAutoMixer* m = mixer();
    if (!m || !validGroup(index))
        return;
    m->setIsGroupPriorityOn(index, isOn);
    if (!m->isPriorityInhibitOn())
        send(WvDid::KDID_AutoMixerGroupPriority, index, isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setGroupBpfOn(int index, bool isOn)
{
    KvAutoMixer* m = mixer();
    if (!m || !validGroup(index))
        return;
    m->setIsGroupBpfOnAt(index, isOn);
    send(WvDid::KDID_AutoMixerGroupBPFSw, index, isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setGroupOn(int index, bool isOn)
{
    KvAutoMixer* m = mixer();
    if (!m || !validGroup(index))
        return;
    m->setIsGroupOn(index, isOn);
    send(WvDid::KDID_AutoMixerGroupSw, index, isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setChGroup(int index, int offOrGroup)
{
    KvAutoMixer* m = mixer();
    if (!m || !validChannel(index))
        return;
    m->setChGroupAt(index, offOrGroup);
    send(WvDid::KDID_AutoMixerChGroup, index, offOrGroup);
}

void KvAutoMixerViewModel::setChPriority(int index, bool isOn)
{
    KvAutoMixer* m = mixer();
    if (!m || !validChannel(index))
        return;
    m->setChPriority(index, isOn, true);
    if (!m->isPriorityInhibitOn())
        send(WvDid::KDID_AutoMixerChPriority, index, isOn ? 1 : 0);
}

void KvAutoMixerViewModel::execReset()
{
    send(WvDid::KDID_ParamReset_AutoMixer, 0, kResetCommand);
}

void KvAutoMixerViewModel::displayLeftScreen()
{
    // The first screen has nothing to its left; it still takes CH 9-16.
    if (WvDataManager* data = dataManager(); data && screenId() > 0) {
        QList<QVariant> param{0};
        data->pageChangeRequest(screenId() - 1, WvViewManager::KAutoMixerView, param, true);
    }
    setAutoMixerIndexOffset(8);
}

void KvAutoMixerViewModel::displayRightScreen()
{
    setAutoMixerIndexOffset(0);
    if (WvDataManager* data = dataManager()) {
        QList<QVariant> param{8};
        data->pageChangeRequest(screenId() + 1, WvViewManager::KAutoMixerView, param, true);
    }
}

void KvAutoMixerViewModel::handleEncoderEvent_public(int arg_index, int arg_value)
{
    handleEncoderEvent(arg_index, true, arg_value);
}

void KvAutoMixerViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    KvAutoMixer* m = mixer();
    if (!m || index < 0 || index >= 8)
        return;
    if (!m_isWeightEncoder) {
        const int group = index / 2;
        // Sent even when the value stays, so the console shows the knob was turned.
        if (index % 2 == 0) {
            const int value = qBound(0, m->groupBpf().value(group) + (fine ? delta : 3 * delta), kBpfMax);
            m->setGroupBpfAt(group, value);
            send(WvDid::KDID_AutoMixerGroupBPF, group, value);
        } else {
            const int value = qBound(0, m->groupReleaseTime().value(group) + (fine ? delta : 5 * delta), kReleaseMax);
            m->setGroupReleaseTimeAt(group, value);
            send(WvDid::KDID_AutoMixerGroupReleaseTime, group, value);
        }
        return;
    }
    const int channel = index + m_offset;
    if (!validChannel(channel))
        return;
    const QList<bool> link = dataManager()->linkFlags();
    // The right half of a linked pair follows its left half.
    if (channel >= 1 && link.value(channel - 1))
        return;
    m->setWeights(channel, m->chWeight().value(channel) + delta);
}

void KvAutoMixerViewModel::updateLedEncoder(bool force)
{
    QList<QPair<int, int>> leds;
    if (!m_isWeightEncoder) {
        for (int i = 0; i < 8; ++i)
            leds.append({1, kGroupColours[i / 2]});
        setLedEncoderBlock(leds, force);
        return;
    }
    WvDataManager* data = dataManager();
    if (!data)
        return;
    const QList<bool> link = data->linkFlags();
    for (int i = 0; i < 8; ++i) {
        const int channel = i + m_offset;
        int linkedWithPrev = 0;
        if (data->getModuleValue(channel, WvDid::KDID_LinkedWithPrev, linkedWithPrev) != 0)
            return;
        // CH 16 linked with CH 17 is outside the mixer.
        const bool off = linkedWithPrev != 0 || (channel == 15 && link.value(15));
        leds.append(off ? qMakePair(0, 0) : qMakePair(1, kWeightColour));
    }
    setLedEncoderBlock(leds, force);
}
