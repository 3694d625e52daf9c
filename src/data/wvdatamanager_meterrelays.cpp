// Meter packets of the five-packet form to the meter manager, each with the
// time since the previous packet of its kind, and the console's fader positions.
#include "wvdatamanager.h"

#include <QDateTime>
#include <QTimer>
#include <QtEndian>

#include "data/datadebugcategory.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvmetermanager.h"
#include "surface/wvrtadata.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kPacket2End = 238;      // the return-talkback word ends at 237
constexpr int kAutoMixerEnd = 98;     // key-in bits from offset 96
constexpr int kChEditRecord = 19;
constexpr int kChEditLevels = 4;
constexpr int kFaderEntries = 25;
constexpr int kFaderLock = 6;
constexpr int kStripIdFirst = 0xF000;
constexpr quint16 kTouched = 0x8000;
constexpr int kPacket2Groups[] = {60, 145, 154, 171, 218};

int le16(const QByteArray& p, int at)
{
    return qFromLittleEndian<quint16>(p.constData() + at);
}

bool shortPacket(const QByteArray& data, int needed, const char* relay)
{
    if (data.size() >= needed)
        return false;
    qCDebug(dataDebugCategory) << relay << "short packet" << data.size() << "of" << needed;
    return true;
}
} // namespace

void WvDataManager::relayMeterTime(int kind)
{
    const qint64 now = m_meterClock ? m_meterClock() : QDateTime::currentMSecsSinceEpoch();
    m_meterIntervalMs[kind] = now - m_meterStamp[kind];
    m_meterStamp[kind] = now;
}

qint64 WvDataManager::meterInterval(int kind) const
{
    return (kind >= 0 && kind < KMeterKinds) ? m_meterIntervalMs[kind] : 0;
}

void WvDataManager::updateDispDataMeterPacket1(QByteArray& data)
{
    relayMeterTime(KMeterPacket1);
    if (m_meterManager)
        m_meterManager->updateHomeScreenLevels(data, 0, m_meterIntervalMs[KMeterPacket1]);
}

void WvDataManager::updateDispDataMeterPacket2(QByteArray& data)
{
    relayMeterTime(KMeterPacket2);
    if (!m_meterManager || shortPacket(data, kPacket2End, "updateDispDataMeterPacket2"))
        return;
    const qint64 interval = m_meterIntervalMs[KMeterPacket2];
    WvMeterManager* mm = m_meterManager;
    mm->updateHomeScreenIndicators(data, 0);
    for (int kind = 0; kind < int(std::size(kPacket2Groups)); ++kind)
        mm->updateMeterGroup(kind, data, kPacket2Groups[kind], interval);
    mm->updateTalkBackMeter(le16(data, 223), interval);
    mm->updateOscillatorMeter(le16(data, 225), interval);
    const int flags = quint8(data.at(231));
    mm->updateMonitorMeter(1, le16(data, 227), flags & 1, interval);
    mm->updateMonitorMeter(0, le16(data, 229), flags & 2, interval);
    mm->updateMonitor2Meter(1, le16(data, 232), flags & 4, interval);
    mm->updateMonitor2Meter(0, le16(data, 234), flags & 8, interval);
    mm->updateReturnTalkBackMeter(le16(data, 236), interval);
}

void WvDataManager::updateDispDataMeterPacket3(QByteArray& data)
{
    relayMeterTime(KMeterPacket3);
    if (m_meterManager)
        m_meterManager->updateMtrMeters(data, 0, m_meterIntervalMs[KMeterPacket3]);
}

void WvDataManager::updateAutoMixerMeter(QByteArray& data)
{
    relayMeterTime(KMeterAutoMixer);
    if (!m_meterManager || shortPacket(data, kAutoMixerEnd, "updateAutoMixerMeter"))
        return;
    const qint64 interval = m_meterIntervalMs[KMeterAutoMixer];
    m_meterManager->updateAutoMixerInputMeters(data, 0, interval);
    m_meterManager->updateAutoMixerOutputMeters(data, 32, interval);
    m_meterManager->updateAutoMixerGainMeters(data, 64);
    m_meterManager->updateAutoMixerKeyInIndicators(data, 96);
}

void WvDataManager::updateChEditMeter(QByteArray& data)
{
    relayMeterTime(KMeterChEdit);
    const int screens = qMin(m_numScreens, 3);
    if (!m_meterManager || !m_viewManager || shortPacket(data, kChEditRecord * screens, "updateChEditMeter"))
        return;
    const qint64 interval = m_meterIntervalMs[KMeterChEdit];
    WvMeterManager* mm = m_meterManager;
    const auto resetScreen = [this, mm](int s) {
        mm->resetInputMeters(s);
        mm->resetOverviewMeter(s);
        mm->resetDynMeters(s);
        if (m_rta)
            m_rta->clearBandsOfScreen(s);
    };
    for (int s = 0; s < screens; ++s) {
        const int at = kChEditRecord * s;
        if (!WvViewManager::isEditView(m_viewManager->currentView(s))) {
            m_chEditMeterChid[s] = -1;
            continue;
        }
        const int type = le16(data, at);
        const int chid = le16(data, at + 2);
        if (chid != m_viewManager->currentChannelId(s)) {
            resetScreen(s);
            continue;
        }
        if (chid != m_chEditMeterChid[s])
            resetScreen(s);
        m_chEditMeterChid[s] = chid;
        const int levels = at + kChEditLevels;
        switch (type) {
        case 1:
        case 4:
            mm->updateChEditDynMeter(data, levels, type, s, interval);
            break;
        case 5:
            mm->updateChEditOverviewMeter(data, levels, s, interval);
            break;
        case 0:
        case 2:
        case 3:
            mm->updateChEditInputMeter(data, levels, type, s, interval);
            break;
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// Fader positions

void WvDataManager::faderPosChanged(QList<WvFaderHandler::FaderInfo> list)
{
    if (m_viewManager)
        m_viewManager->dispatchFaderPositions(list);
}

namespace {
bool faderRecordsIgnored(const QTimer* modeTimer, const WvKeyHandler* keys)
{
    return (modeTimer && modeTimer->isActive()) || (keys && keys->isLocked(kFaderLock));
}

WvFaderHandler::FaderInfo faderEntry(int index, quint16 word)
{
    return {index, bool(word & kTouched), quint16(word & 0x7FFF)};
}
} // namespace

void WvDataManager::applyFaderPosAll(const uint8_t* data)
{
    // A fader the user is moving here wins over the console's echo.
    if (!data || !m_faderHandler || faderRecordsIgnored(m_faderModeTimer, m_keyHandler) || m_heldRemoteUserKey >= 0)
        return;
    QList<WvFaderHandler::FaderInfo> entries;
    entries.reserve(kFaderEntries);
    for (int i = 0; i < kFaderEntries; ++i)
        entries.append(faderEntry(i, qFromLittleEndian<quint16>(data + 2 * i)));
    m_faderHandler->mergeFaderInfo(entries);
}

void WvDataManager::applyFaderPosAllV2(const uint8_t* data)
{
    if (!data || !m_faderHandler || faderRecordsIgnored(m_faderModeTimer, m_keyHandler) || m_heldRemoteUserKey >= 0)
        return;
    QList<WvFaderHandler::FaderInfo> entries;
    for (int i = 0; i < kFaderEntries; ++i) {
        const int chid = qFromLittleEndian<quint16>(data + 4 * i);
        const quint16 word = qFromLittleEndian<quint16>(data + 4 * i + 2);
        if (chid >= kStripIdFirst) {
            entries.append(faderEntry(i, word));
            continue;
        }
        if (!(word & kTouched))
            continue;
        WvModule* module = m_resourcePool ? m_resourcePool->moduleByChid(chid) : nullptr;
        if (module && module->chid() == chid)
            module->setParam(WvDid::KDID_FaderLvl, word & 0x7FFF);
    }
    if (!entries.isEmpty())
        m_faderHandler->mergeFaderInfo(entries);
}
