#include "kvsetupslotviewmodel.h"

#include "view/wvviewmanager.h"

KvSetupSlotViewModel::KvSetupSlotViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSetupSlotView, dataManager, parent)
{
}

KvSetupSlotViewModel::~KvSetupSlotViewModel() = default;

#include <algorithm>
#include <cmath>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/kvslotsetting.h"

void KvSetupSlotViewModel::setLevel_public(int arg_slot, int arg_ch, double arg_value)
{
    WvDataManager* data = dataManager();
    if (!data || arg_slot < 0 || arg_slot > 1 || arg_ch < 0 || arg_ch > 15)
        return;
    auto* slot = qobject_cast<KvSlotSetting*>(data->slotObjects().value(arg_slot));
    if (!slot)
        return;
    const int dB = std::isnan(arg_value) ? -14 : std::clamp(int(std::trunc(std::clamp(arg_value, -100.0, 100.0))), -14, 0);
    if (slot->analogOutputAttenuator().value(arg_ch) == double(dB))
        return;
    slot->setAnalogOutputAttenuator(arg_ch, dB);
    data->sendInt32(DidAddress::address(WvDid::KDID_GH16Out_Level, arg_slot * 256 + arg_ch), dB * 10);
}

void KvSetupSlotViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    Q_UNUSED(fine)
    WvDataManager* data = dataManager();
    auto* slot = data ? qobject_cast<KvSlotSetting*>(data->slotObjects().value(index / 4)) : nullptr;
    if (!slot || index < 0 || index > 7 || value == 0 || slot->type() != KvSlotSetting::XRGH16Q)
        return;
    const int ch = 4 * slot->analogSelected() + index % 4;
    const double old = slot->analogOutputAttenuator().value(ch);
    const double dB = std::clamp(old + 0.5 * value, -14.0, 0.0);
    if (dB == old)
        return;
    slot->setAnalogOutputAttenuator(ch, dB);
    data->sendInt32(DidAddress::address(WvDid::KDID_GH16Out_Level, (index / 4) * 256 + ch), int(std::lround(dB * 10)));
}
