// setData: console keys, encoders, faders, LEDs, meter selection, RTOS status, serial
// number and password (0xE001-0xE0F7).
#include "wvdatamanager.h"

#include "data/didreadings.h"
#include "library/wvsettings.h"
#include "names/kvlayersetup.h"
#include "names/kvnames.h"
#include "settings/wvnetworksetting.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvkeyhandler.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
constexpr quint16 kSerialNumber = 0xF18C;
constexpr quint16 kUniquePassword = 0xF18D;
constexpr int kMiscKeyAnyMode = 6;
constexpr int kEncodersPerScreen = 8;
constexpr int kEncoderSteps = 24;
constexpr int kUserKeys = 82;
constexpr int kFirstExtKey = 18;
constexpr int kSerialNumberSize = 8;
constexpr int kUniquePasswordSize = 16;
constexpr int kChEditMeterScreen = 3;
} // namespace

bool WvDataManager::setDataSurface(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const quint32 address = quint32(exdid.did) << 16 | exdid.index;
    switch (exdid.did) {
    case WvDid::KDID_KeySelect:
    case WvDid::KDID_KeySolo:
    case WvDid::KDID_KeyMute:
    case WvDid::KDID_KeyEncoder:
    case WvDid::KDID_KeyUser:
    case WvDid::KDID_KeyMISC:
    case WvDid::KDID_KeyLayer:
    case WvDid::KDID_ParallelCtl:
    case WvDid::KDID_UserKeyFunction_Ember:
        // Online the console acts on its own keys; only the misc key 6 is replayed.
        if (m_keyHandler && (isConsoleLinkOffline()
                             || (exdid.did == WvDid::KDID_KeyMISC && exdid.index == kMiscKeyAnyMode)))
            m_keyHandler->updateStatus(address, asByte(value));
        return true;
    case WvDid::KDID_EncoderVal:
        if (m_keyHandler && data) {
            // The record holds 24 steps; no more are read whatever the screen count.
            for (int e = 0; e < qMin(kEncodersPerScreen * m_numScreens, kEncoderSteps); ++e)
                m_keyHandler->updateEncoderValue(e, int(leU32(data, 4 * e)));
        }
        return true;
    case WvDid::KDID_FaderCtrl:
        if (data)
            applyFaderPosAll(data);
        return true;
    case WvDid::KDID_FaderPosAllv2:
        if (data)
            applyFaderPosAllV2(data);
        return true;
    case WvDid::KDID_LEDStatusUserSw:
        if (!indexIn(exdid.index, kUserKeys))
            return true;
        if (exdid.index >= kFirstExtKey && m_userDefinedControls)
            m_userDefinedControls->setExtUserKeyLed(exdid.index - kFirstExtKey, asByte(value));
        if (m_keyHandler)
            m_keyHandler->setUserKeyLedStatus(exdid.index, asByte(value));
        setRemoteUserkeyLed(exdid.index, asByte(value));
        return true;
    case WvDid::KDID_LEDColorUserSw:
        if (!indexIn(exdid.index, kUserKeys))
            return true;
        setRemoteUserkeyColor(exdid.index, asByte(value));
        if (exdid.index >= kFirstExtKey) {
            if (m_userDefinedControls)
                m_userDefinedControls->setExtUserKeyLedColor(exdid.index - kFirstExtKey, asByte(value));
            refreshExtUserKeyLed(exdid.index - kFirstExtKey);
        }
        return true;
    case WvDid::KDID_LEDColorLayerSw:
        if (m_layerSetup)
            m_layerSetup->setKeyColorAt(exdid.index, value);
        return true;
    case WvDid::KDID_CHEditMeterSel:
        if (data)
            setChEditMeterSel(kChEditMeterScreen, ushort(data[1] | data[2] << 8), data[0]);
        return true;
    case WvDid::KDID_ExRtosIsAlive:
        // setData lets only the serial number and the unique password through.
        if (exdid.index == kSerialNumber && m_firmwareVersions && data)
            m_firmwareVersions->setSerialNumber(utf8Text(data, kSerialNumberSize));
        else if (exdid.index == kUniquePassword && m_network && data)
            m_network->setUniquePassword(utf8Text(data, kUniquePasswordSize).remove(QChar(0)));
        return true;
    case WvDid::KDID_RTOSStatus:
        if (value == 0 && m_settings && m_settings->undoRedoPending() != 0) {
            const bool edit = m_settings->savedEdit(m_settings->undoRedoPending());
            m_settings->setEdit(edit);
            sendUInt32(quint32(WvDid::KDID_SnapShotDirtyFlag) << 16, edit ? 1u : 0u);
            m_settings->clearUndoRedoPending();
        }
        return true;
    case WvDid::KDID_EEPROMWriteNotify:
        if (m_names)
            m_names->savePortNames();
        return true;
    case WvDid::KDID_InputSourceToggleAll:
        if (m_userDefinedControls)
            m_userDefinedControls->inputSourceToggleAll = asByte(value);
        return true;
    default:
        // 0xE000, 0xE00A, 0xE010, 0xE041, 0xE042, the other LED DIDs, 0xE070 and
        // 0xE0F1 are the module fallback's.
        return false;
    }
}
