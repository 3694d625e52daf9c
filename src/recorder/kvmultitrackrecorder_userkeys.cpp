// What the console shows of the recorder keys: the card's enable list and the
// LEDs of the keys that carry a state. Every value is recomputed each time.
#include "kvmultitrackrecorder.h"

#include <QDebug>

#include "data/userkeyfunctions.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "surface/wvkeyhandler.h"

using DidAddress::address;

namespace {
constexpr int kStoppedNoMedia = 0x00;
constexpr int kStopped = 0x10;
constexpr int kRecording = 0x81;
constexpr int kRecordingPaused = 0x82;
// Shown on the console as an unusable key.
constexpr int kInactive = 6;

enum Function {
    KRec = 0,
    KPlay = 1,
    KStop = 2,
    KPause = 3,
    KMarkSkipPrev = 9,
    KUndoRedo = 10,
    KPunch = 11,
    KSetMark = 12,
    KSoundCheck = 13,
    KInOut = 14,
    KRepeat = 15,
    KRehearsal = 16,
    // Enable entry telling whether a card is present.
    KCardPresent = 17,
};
} // namespace

bool KvMultiTrackRecorder::isRecKeyInactive() const
{
    return isCardAbsent() || m_isNoMedia || m_soundCheck;
}

bool KvMultiTrackRecorder::isPlayKeyInactive() const
{
    return isCardAbsent() || m_isNoMedia || m_isNoTake;
}

bool KvMultiTrackRecorder::isStopKeyInactive() const
{
    return isCardAbsent() || m_isNoMedia;
}

bool KvMultiTrackRecorder::isPunchKeyInactive() const
{
    return isUserKeyInactive();
}

bool KvMultiTrackRecorder::isSoundCheckKeyInactive() const
{
    const bool stopped = m_transportStatus == kStoppedNoMedia || m_transportStatus == kStopped;
    return isCardAbsent() || !m_mtrMode || !stopped;
}

bool KvMultiTrackRecorder::isInOutKeyInactive() const
{
    const bool recording = m_transportStatus == kRecording || m_transportStatus == kRecordingPaused;
    return isCardAbsent() || m_isNoMedia || recording;
}

bool KvMultiTrackRecorder::isRehearsalKeyInactive() const
{
    if (isCardAbsent() || m_isNoMedia || m_mtrMode || !m_autoPunch)
        return true;
    const bool stopped = m_transportStatus == kStoppedNoMedia || m_transportStatus == kStopped;
    return !m_rhslOnOff && !stopped;
}

void KvMultiTrackRecorder::writeKeyLeds(const QList<int>& params, bool lit, bool inactive)
{
    const WvUserDefinedControls* controls = m_manager ? m_manager->userDefinedControls() : nullptr;
    if (!controls)
        return;
    WvKeyHandler* keys = m_manager->keyHandler();
    for (int key = 0; key < WvUserDefinedControls::kUserKeyCount; ++key) {
        if (!controls->isUserKeyAssigned(key, UserKeyFunc::Mtr, params))
            continue;
        const int led = UserKeyFunc::ledIndex(key);
        if (keys)
            keys->setUserKeyLedStatus(led, lit ? 1 : 0);
        m_manager->sendUInt8(address(WvDid::KDID_LEDStatusUserSw, led), inactive ? kInactive : (lit ? 1 : 0));
    }
}

void KvMultiTrackRecorder::updateUserKeyLed()
{
    if (!m_manager || m_manager->riffChunksApplying())
        return;
    const bool take = !isPlayKeyInactive();
    const struct {
        int entry;
        bool usable;
    } enable[] = {
        {KRec, !isRecKeyInactive()}, {KPlay, take},           {KStop, !isStopKeyInactive()},
        {KPause, take},              {4, take},               {5, take},
        {6, take},                   {7, take},               {8, take},
        {KMarkSkipPrev, take},       {KPunch, !isPunchKeyInactive()}, {KSetMark, take},
        {KSoundCheck, !isSoundCheckKeyInactive()},            {KCardPresent, !isCardAbsent()},
    };
    for (const auto& row : enable)
        m_manager->sendUInt8(address(WvDid::KDID_XRWTUserKeyEnable, row.entry), row.usable ? 1 : 0);

    const WvUserDefinedControls* controls = m_manager->userDefinedControls();
    if (!controls)
        return;
    const WvKeyHandler* keys = m_manager->keyHandler();
    for (int key = 0; key < WvUserDefinedControls::kUserKeyCount; ++key) {
        const WvUserKey* userKey = controls->userKeyAt(key);
        if (!userKey || userKey->assign()->keyFunc() != UserKeyFunc::Mtr)
            continue;
        const QList<int> params = userKey->assign()->param();
        const int led = UserKeyFunc::ledIndex(key);
        const int held = keys ? keys->userKeyLedStatus(led) : 0;
        int value = -1;
        switch (params.value(0, -1)) {
        case KUndoRedo:
            value = isUserKeyInactive() ? kInactive : (m_undoRedoStatus != 0 ? 1 : 0);
            break;
        case KSoundCheck:
            if (params.value(1) == 1)
                value = isSoundCheckKeyInactive() ? kInactive : held;
            break;
        case KInOut:
            if (params.value(1) == 0 || params.value(1) == 1)
                value = isInOutKeyInactive() ? kInactive : held;
            break;
        case KRepeat:
            value = isCardAbsent() ? kInactive : held;
            break;
        case KRehearsal:
            value = isRehearsalKeyInactive() ? kInactive : held;
            break;
        default:
            break;
        }
        if (value >= 0)
            m_manager->sendUInt8(address(WvDid::KDID_LEDStatusUserSw, led), value);
    }
}
