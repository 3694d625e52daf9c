// setData: analyser switch and selection, system version, console processing state,
// stage-box pre-amp control, error history, information-screen items (0xA030-0xA04F).
#include "wvdatamanager.h"

#include "app/processobjects.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/didreadings.h"
#include "did/kvdidbank.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "recorder/kvrecplay.h"
#include "recorder/kvrecwavmain.h"
#include "recorder/kvstoragemount.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
constexpr int kUserKeys = 82;
constexpr int kSystemVersionSize = 64;
constexpr int kInfoItems = 14;
constexpr int kStageBoxChannels = 16;
constexpr int kMountSlots = 4;
} // namespace

// The console opens and closes its processing window around long operations;
// once it closes, the user-key LEDs and the error history are read again.
void WvDataManager::openProcessingWindow(bool open)
{
    m_consoleProcessingOpened = open;
    if (open) {
        if (m_settings)
            Q_EMIT m_settings->sig_openProcessing();
        return;
    }
    if (m_settings)
        Q_EMIT m_settings->sig_completeCloseProcessing();
    if (isConsoleLinkOffline())
        return;
    for (int key = 0; key < kUserKeys; ++key) {
        requestReadDid(quint32(WvDid::KDID_LEDStatusUserSw) << 16 | quint32(key));
        requestReadDid(quint32(WvDid::KDID_LEDColorUserSw) << 16 | quint32(key));
    }
    flushReadRequests();
    sendUInt32(quint32(WvDid::KDID_AppNumErrorHistories) << 16, 0xFFFFFFFFu);
}

bool WvDataManager::setDataAppStatus(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    switch (exdid.did) {
    case WvDid::KDID_AppRtaSw:
        if (m_rta)
            m_rta->setAppRTAsw(asBool(value));
        return true;
    case WvDid::KDID_AppRtaSelect:
        if (m_rta)
            m_rta->applyAppRtaSelect(value);
        return true;
    case WvDid::KDID_AppSystemVersion:
        if (m_firmwareVersions && data)
            m_firmwareVersions->systemVersion = utf8Text(data, kSystemVersionSize);
        return true;
    case WvDid::KDID_AppHontaiProcessingOpened:
        openProcessingWindow(value != 0);
        return true;
    case WvDid::KDID_AppInOperation:
        appSetInOperationFlag(value != 0, QStringLiteral("setData"));
        return true;
    case WvDid::KDID_AppRequestTemporaryPreampControl: {
        const int kind = int(quint32(value) >> 24);
        if (m_viewManager && (kind == 1 || kind == 2))
            m_viewManager->handleTemporaryPreampControlRequest(kind, asSigned16Bit(value));
        return true;
    }
    case WvDid::KDID_AppQL16GainValueAdj: {
        KvExDanteDevice* device = m_externalDante && indexIn(exdid.index, KvExternalDante::kRealDevices)
                                      ? m_externalDante->device(exdid.index)
                                      : nullptr;
        if (!device)
            return true;
        const int gain = qint8(value & 0xFF);
        const int channel = (value >> 8) & 0xFF;
        const int slot = qint8((value >> 16) & 0xFF);
        device->setGain(channel, gain);
        // A channel or slot outside the device would address another family's DID.
        if (!g_didbank || !indexIn(channel, kStageBoxChannels) || slot >= kMountSlots)
            return true;
        if (slot >= 0)
            g_didbank->setValueForBulk(quint32(WvDid::KDID_MountedExDanteCh01Gain + channel) << 16 | quint32(slot), gain);
        else
            g_didbank->setValueForBulk(quint32(WvDid::KDID_ExDanteCh01Gain + channel) << 16 | exdid.index, gain);
        return true;
    }
    case WvDid::KDID_AppQL16TakeControlResponse:
        if (m_externalDante && indexIn(exdid.index, kMountSlots)) {
            m_externalDante->setIsLaterState(exdid.index, false);
            m_externalDante->setNameOfDeviceRequestingPreampControl(exdid.index, QString());
        }
        return true;
    case WvDid::KDID_AppNumErrorHistories:
        if (m_systemErrorInformation)
            m_systemErrorInformation->clearHistories();
        sendUInt32(quint32(WvDid::KDID_AppNumErrorHistories) << 16, 0xFFFFFFFFu);
        return true;
    case WvDid::KDID_AppErrorHistoryItem:
        if (m_systemErrorInformation && data)
            m_systemErrorInformation->errorInfoFromHontai(data, exdid.index);
        return true;
    case WvDid::KDID_AppErrorHistoryEndMark:
        if (m_systemErrorInformation) {
            WvSystemErrorInformation* info = m_systemErrorInformation;
            info->errorInfoSort();
            if (m_preferences) {
                m_preferences->setFanStatus(info->hasActiveError({WvSystemErrorInformation::HARDWAREDEVICEERROR_FAN_FAILURE}));
                m_preferences->setSystemStatus(info->hasActiveError({WvSystemErrorInformation::TEMPERROR_TEMPSENSOR_HOT,
                                                                     WvSystemErrorInformation::TEMPERROR_TEMPSENSOR_COLD}));
                m_preferences->setCpuStatus(info->hasActiveError({WvSystemErrorInformation::TEMPERROR_CPU_HOT,
                                                                  WvSystemErrorInformation::TEMPERROR_CPU_COLD}));
                m_preferences->setDspStatus(info->hasActiveError({WvSystemErrorInformation::TEMPERROR_DSP_HOT,
                                                                  WvSystemErrorInformation::TEMPERROR_DSP_COLD}));
            }
        }
        return true;
    case WvDid::KDID_AppErrorPopupOpen:
        if (m_systemErrorInformation && data)
            m_systemErrorInformation->errorPopupFromHontai(data, qint16(exdid.index));
        return true;
    case WvDid::KDID_AppInfoScreenItemValue:
        applyInfoScreenItem(exdid.index, value);
        return true;
    default:
        // 0xA043 (the remote's own delete request) is the module fallback's.
        return false;
    }
}

void WvDataManager::applyInfoScreenItem(int item, int32_t value)
{
    // The storage setter takes media flags 0-7 only; items past 13 do not exist.
    if (!DidReading::indexIn(item, kInfoItems))
        return;
    switch (item) {
    case 8:
        if (m_recPlay)
            m_recPlay->recWavMain()->setRecStatus(value);
        return;
    case 9:
        if (m_recPlay)
            m_recPlay->setPlayStatus(value);
        return;
    case 10:
        if (value != availableMemoryPercent())
            updateAvailableMemoryPercent(value);
        return;
    case 11:
    case 12:
    case 13:
        if (m_libraryUserDefCon) {
            QList<bool> flags = m_libraryUserDefCon->lastUndoRedoParameter();
            flags[item - 11] = DidReading::asBool(value);
            m_libraryUserDefCon->setLastUndoRedoParameter(flags);
        }
        return;
    default:
        if (g_storageMount)
            g_storageMount->setMediaState(item, DidReading::asBool(value));
        return;
    }
}
