// setData: multitrack-recorder application DIDs, user-key echo, version text, saving
// state, gang switches, factory-reset notice (0xA0D2-0xA120).
#include "wvdatamanager.h"

#include <QDebug>

#include "data/didreadings.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/kvpreferencessetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/setup/kvfirmwareversions.h"
#include "viewmodels/setup/wvmenumodel.h"

namespace {
constexpr int kRepeatFields = 8;
constexpr int kRepeatExtraFields = 2;
constexpr int kVersionTextMax = 40;
constexpr int kVersionTextBytes = 40;

// The eight time fields and the two further fields of a repeat point record.
QList<int> repeatFields(const uint8_t* data, int first, int count)
{
    QList<int> fields;
    for (int i = 0; i < count; ++i)
        fields.append(int(DidReading::leU32(data, (first + i) * 4)));
    return fields;
}
} // namespace

bool WvDataManager::setDataAppRecorder(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    switch (exdid.did) {
    case WvDid::KDID_appStatusMtrSoundCheckRouting:
        if (m_multiTrackRecorder)
            m_multiTrackRecorder->setSoundCheck(asBool(value));
        return true;
    case WvDid::KDID_appSyncMtrDisplayRepeatIN:
        if (m_multiTrackRecorder && data) {
            m_multiTrackRecorder->setInPoint(repeatFields(data, 0, kRepeatFields));
            m_multiTrackRecorder->setInPoint_X(repeatFields(data, kRepeatFields, kRepeatExtraFields));
        }
        return true;
    case WvDid::KDID_appSyncMtrDisplayRepeatOut:
        if (m_multiTrackRecorder && data) {
            m_multiTrackRecorder->setOutPoint(repeatFields(data, 0, kRepeatFields));
            m_multiTrackRecorder->setOutPoint_X(repeatFields(data, kRepeatFields, kRepeatExtraFields));
        }
        return true;
    case WvDid::KDID_appCloseCreateNewTakePopup:
        Q_EMIT sig_closeCreateNewTakePopup();
        return true;
    case WvDid::KDID_appMtrUndoRedoStatus:
        if (m_multiTrackRecorder)
            m_multiTrackRecorder->setUndoRedoStatus(value);
        return true;
    case WvDid::KDID_appsend_KDID_KeyUser:
        appSendKeyUser(exdid.index, asByte(value));
        return true;
    case WvDid::KDID_AppVersionInfomation:
        // Lines 0-11 only; a longer text keeps its first 40 characters.
        if (m_firmwareVersions && data && indexIn(exdid.index, KvFirmwareVersions::kVersionLines))
            m_firmwareVersions->setVersionText(exdid.index, utf8Text(data, kVersionTextBytes).left(kVersionTextMax));
        return true;
    case WvDid::KDID_AppSavingState:
        if (auto* menu = m_viewManager ? qobject_cast<WvMenuModel*>(m_viewManager->getViewModel(WvViewManager::KMenuView, 0))
                                       : nullptr)
            menu->setSaving(value != 0);
        return true;
    case WvDid::KDID_AppPreferncesGangSw:
        if (m_preferences && exdid.index == 0)
            m_preferences->setContrastGang(asBool(value));
        else if (m_preferences && exdid.index == 1)
            m_preferences->setBrightnessGang(asBool(value));
        return true;
    case WvDid::KDID_AppNotifyASDLoad:
        if (isConsoleLinkOffline())
            return true;
        qDebug() << "KDID_AppNotifyFactoryReset : received ";
        reloadFollowUp();
        return true;
    default:
        // 0xA0D6, 0xA0D7, 0xA0E0, 0xA0F2, 0xA0F3, 0xA0FF, 0xA110 and 0xA111 are the module fallback's.
        return false;
    }
}
