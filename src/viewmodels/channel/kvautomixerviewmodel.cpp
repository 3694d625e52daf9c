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
} // namespace

KvAutoMixerViewModel::KvAutoMixerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAutoMixerView, dataManager, parent)
{
}

KvAutoMixerViewModel::~KvAutoMixerViewModel() = default;

void KvAutoMixerViewModel::onActivated()
{
    lightViewUserKeyLeds();
}

void KvAutoMixerViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void KvAutoMixerViewModel::setTopPriorityOn(bool isOn)
{
    WvDataManager* data = dataManager();
    KvAutoMixer* mixer = data ? data->autoMixerObject() : nullptr;
    if (!mixer)
        return;
    mixer->setIsTopPriorityOn(isOn);
    if (!mixer->isPriorityInhibitOn())
        data->sendUInt8(address(WvDid::KDID_AutoMixerTopPriority, 0), isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setGroupPriorityOn(int index, bool isOn)
{
    WvDataManager* data = dataManager();
    KvAutoMixer* mixer = data ? data->autoMixerObject() : nullptr;
    if (!mixer || !validGroup(index))
        return;
    mixer->setIsGroupPriorityOn(index, isOn);
    if (!mixer->isPriorityInhibitOn())
        data->sendUInt8(address(WvDid::KDID_AutoMixerGroupPriority, index), isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setGroupBpfOn(int index, bool isOn)
{
    WvDataManager* data = dataManager();
    KvAutoMixer* mixer = data ? data->autoMixerObject() : nullptr;
    if (!mixer || !validGroup(index))
        return;
    mixer->setIsGroupBpfOnAt(index, isOn);
    data->sendUInt8(address(WvDid::KDID_AutoMixerGroupBPFSw, index), isOn ? 1 : 0);
}

void KvAutoMixerViewModel::setGroupOn(int index, bool isOn)
{
    WvDataManager* data = dataManager();
    KvAutoMixer* mixer = data ? data->autoMixerObject() : nullptr;
    if (!mixer || !validGroup(index))
        return;
    mixer->setIsGroupOn(index, isOn);
    data->sendUInt8(address(WvDid::KDID_AutoMixerGroupSw, index), isOn ? 1 : 0);
}
