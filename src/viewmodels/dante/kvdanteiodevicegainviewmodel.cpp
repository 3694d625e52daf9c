#include "kvdanteiodevicegainviewmodel.h"

#include <algorithm>

#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

KvDanteIODeviceGainViewModel::KvDanteIODeviceGainViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvDanteIODeviceGainView, dataManager, parent)
{
}

KvDanteIODeviceGainViewModel::~KvDanteIODeviceGainViewModel() = default;

void KvDanteIODeviceGainViewModel::releaseTemporaryPreampControl() {}

void KvDanteIODeviceGainViewModel::setSelectedCh1_Ch8(bool on)
{
    if (m_selectedCh1_Ch8 == on)
        return;
    m_selectedCh1_Ch8 = on;
    Q_EMIT selectedCh1_Ch8Changed();
}

void KvDanteIODeviceGainViewModel::handleEncoderEvent_public(int index, int value)
{
    WvDataManager* data = dataManager();
    KvExternalDante* ext = data ? data->externalDante() : nullptr;
    const int danteIndex = selectedDanteIndex();
    KvExDanteDevice* device = ext && danteIndex >= 0 ? ext->device(danteIndex) : nullptr;
    const int ch = index + (m_selectedCh1_Ch8 ? 0 : 8);
    if (!device || index < 0 || index > 7 || device->preampControl() > 1 || ch >= device->gain().size())
        return;
    const int gain = std::clamp(device->gain().at(ch) + value, 12, 66);
    if (gain == device->gain().at(ch))
        return;
    device->setGain(ch, gain);
    data->sendInt32(DidAddress::address(WvDid::KDID_ExDanteCh01Gain + ch, danteIndex), gain);
    const int mount = ext->mountIndexOfDanteIndex(danteIndex);
    if (mount >= 0)
        data->sendInt32(DidAddress::address(WvDid::KDID_MountedExDanteCh01Gain + ch, mount), gain);
}

void KvDanteIODeviceGainViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    handleEncoderEvent_public(index, fine ? value : 2 * value);
}
