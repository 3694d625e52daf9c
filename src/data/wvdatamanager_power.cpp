// Power-supply alerts of the dual-power console, the information screens' error
// report deletes and the count of SD-card insertions.
#include "wvdatamanager.h"

#include <QDateTime>
#include <QDebug>

#include "app/processobjects.h"
#include "did/didaddress.h"
#include "recorder/kvrecplay.h"
#include "recorder/kvstoragemount.h"
#include "settings/kverroralert.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "view/wvviewmanager.h"

using DidAddress::address;
using Info = WvSystemErrorInformation;

namespace {
constexpr int kDcFailed = 1;
constexpr int kAcFailed = 2;
constexpr int kBothFailed = 3;
constexpr int kSlotDc = 20;
constexpr int kSlotAc = 21;
constexpr int kSlotBoth = 22;
constexpr int kNoInfo = -1;

void logText(const char* utf8)
{
    qDebug().noquote() << QString::fromUtf8(utf8);
}
} // namespace

bool WvDataManager::redundancyCheckOn() const
{
    return m_preferences && m_preferences->dpRedundancyCheck();
}

void WvDataManager::setPowerStatus(int status)
{
    if (m_errorAlert)
        m_errorAlert->setPowerStatus(KvErrorAlert::Status(status));
}

void WvDataManager::recordPowerRecovery(int error, int slot, int reason)
{
    if (!m_systemErrorInformation)
        return;
    m_systemErrorInformation->recoverError(QDateTime::currentDateTime(), error, Info::ERROR_RECOVERY_MESSAGE, slot,
                                           WvViewManager::KKvPreferencesView, reason, kNoInfo, kNoInfo);
    m_systemErrorInformation->notifyHistoriesChanged();
}

void WvDataManager::raisePowerAlert(int state)
{
    if (!m_isAurivoxDp)
        return;
    int error = -1;
    int type = Info::ALERT_AUTO_RECOVERY;
    int slot = 0;
    int status = KvErrorAlert::YellowAlert;
    switch (state) {
    case kDcFailed:
        if (!redundancyCheckOn())
            return;
        logText("黄色アラート: DCが異常です");
        error = Info::DP_AC_NORMAL_DC_ERROR;
        slot = kSlotDc;
        break;
    case kAcFailed:
        if (!redundancyCheckOn())
            return;
        logText("黄色アラート: ACが異常です");
        error = Info::DP_AC_ERROR_DC_NORMAL;
        slot = kSlotAc;
        break;
    case kBothFailed:
        logText("赤色エラー: ACDCが異常です");
        error = Info::DP_AC_ERROR_DC_ERROR;
        type = Info::AUTOMATIC_RECOVERY;
        slot = kSlotBoth;
        status = KvErrorAlert::RedError;
        break;
    default:
        return;
    }
    if (m_systemErrorInformation) {
        m_systemErrorInformation->raiseError(QDateTime::currentDateTime(), error, type, slot,
                                             WvViewManager::KKvPreferencesView, kNoInfo, kNoInfo, kNoInfo);
        m_systemErrorInformation->notifyHistoriesChanged();
    }
    setPowerStatus(status);
}

void WvDataManager::setAcDcVoltageError(bool acError, bool dcError)
{
    qDebug() << "void WvDataManager::setAcDcVoltageError(bool, bool)" << acError << dcError;
    const int before = powerState();
    set_acVoltageError(acError);
    set_dcVoltageError(dcError);
    if (!m_isAurivoxDp)
        return;
    const int after = powerState();
    if (before == after)
        return;
    const bool check = redundancyCheckOn();
    switch (before) {
    case kAcFailed:
        if (!check)
            break;
        if (after == kBothFailed) {
            logText("灰色メッセージ: DCが異常になりました。");
            recordPowerRecovery(Info::DP_AC_ERROR_DC_NORMAL_CLEAR, kSlotAc, 2);
        } else {
            logText("灰色メッセージ: ACが正常になりました。");
            recordPowerRecovery(Info::DP_AC_ERROR_DC_NORMAL_CLEAR, kSlotAc, 1);
            setPowerStatus(KvErrorAlert::Normal);
        }
        break;
    case kBothFailed:
        if (after == kDcFailed) {
            logText("灰色メッセージ: ACが正常になりました。");
            recordPowerRecovery(Info::DP_AC_ERROR_DC_ERROR_CLEAR, kSlotBoth, 1);
        } else if (after == kAcFailed) {
            logText("灰色メッセージ: DCが正常になりました。");
            recordPowerRecovery(Info::DP_AC_ERROR_DC_ERROR_CLEAR, kSlotBoth, 2);
        } else {
            logText("灰色メッセージ: ACDCが正常になりました。");
            recordPowerRecovery(Info::DP_AC_ERROR_DC_ERROR_CLEAR, kSlotBoth, 0);
            setPowerStatus(KvErrorAlert::Normal);
        }
        break;
    case kDcFailed:
        if (!check)
            break;
        if (after == kBothFailed) {
            logText("灰色メッセージ: ACが異常になりました。");
            recordPowerRecovery(Info::DP_AC_NORMAL_DC_ERROR_CLEAR, kSlotDc, 2);
        } else {
            logText("灰色メッセージ: DCが正常になりました。");
            recordPowerRecovery(Info::DP_AC_NORMAL_DC_ERROR_CLEAR, kSlotDc, 1);
            setPowerStatus(KvErrorAlert::Normal);
        }
        break;
    default:
        break;
    }
    raisePowerAlert(after);
}

void WvDataManager::raiseRedundancyOffMessage()
{
    const int state = powerState();
    if (state != kDcFailed && state != kAcFailed)
        return;
    logText("灰色メッセージ: Redundant OFFになりました。");
    if (state == kDcFailed)
        recordPowerRecovery(Info::DP_AC_NORMAL_DC_ERROR_CLEAR, kSlotDc, 0);
    else
        recordPowerRecovery(Info::DP_AC_ERROR_DC_NORMAL_CLEAR, kSlotAc, 0);
    setPowerStatus(KvErrorAlert::Normal);
}

void WvDataManager::onDpRedundancyCheckChanged(bool on)
{
    if (!on) {
        raiseRedundancyOffMessage();
        return;
    }
    if (powerState() != kBothFailed)
        raisePowerAlert(powerState());
}

// ---- error reports ------------------------------------------------------------------
// Online the console owns the history and answers with the new one; offline the
// simulator is told how many uncleared entries are left.

void WvDataManager::writeUncleared()
{
    if (m_systemErrorInformation)
        sendInt32(address(WvDid::KDID_AppNumErrorHistories, 0), m_systemErrorInformation->unrecoveredCount());
}

void WvDataManager::deleteReport(int deleteIndex)
{
    if (!appOffline()) {
        sendUInt32(address(WvDid::KDID_AppErrorDeleteAllOrOne, 0), uint(deleteIndex));
        return;
    }
    if (m_systemErrorInformation)
        m_systemErrorInformation->deleteHistoryItem(deleteIndex);
    writeUncleared();
}

void WvDataManager::deleteAllReport()
{
    if (!appOffline()) {
        sendUInt32(address(WvDid::KDID_AppErrorDeleteAllOrOne, 0), uint(-1));
        return;
    }
    if (m_systemErrorInformation)
        m_systemErrorInformation->deleteAllHistoryItems();
    writeUncleared();
}

// ---- SD insertions ------------------------------------------------------------------

void WvDataManager::onChangeStateSD()
{
    qDebug() << "void WvDataManager::onChangeStateSD()";
    KvStorageMount* storage = g_storageMount.data();
    const bool present = storage && storage->isSdPresent();
    const bool wasPresent = m_sdWasPresent;
    m_sdWasPresent = present;
    if (present && !wasPresent && !m_disableOperation) {
        ++m_sdInsertions;
        sendUInt32(address(WvDid::KDID_SDInsertions, 0), uint(m_sdInsertions));
        qDebug() << "void WvDataManager::onChangeStateSD()" << "KDID_SDInsertions" << m_sdInsertions;
    }
    if (m_recPlay && storage)
        m_recPlay->takeSdMountPath(storage->sdMountPath());
}
