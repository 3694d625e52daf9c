#include "wvmetermanager.h"

#include "surface/wvcheditdynmeter.h"
#include "surface/wvcheditinputmeter.h"
#include "surface/wvhomescreenmeter.h"
#include "surface/wvmeterdata.h"

#include <iterator>

namespace {
constexpr int kStandbyRtaFlagsOffset = 283;

template <typename T>
QList<QObject*> makeObjects(int count, QObject* parent)
{
    QList<QObject*> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(new T(parent));
    return list;
}

inline bool holds(const QByteArray& packet, int pos, int bytes)
{
    return pos >= 0 && bytes >= 0 && qsizetype(pos) + bytes <= packet.size();
}

inline int word(const QByteArray& packet, int pos)
{
    return quint8(packet[pos]) | quint8(packet[pos + 1]) << 8;
}

void silence(WvMeterData* m)
{
    m->setDecayFloor(WvMeterData::kSilence);
    m->reset();
}

const char kHex[] = "0123456789abcdef";

void appendHexWord(QString& row, int w)
{
    const QChar digits[5] = {QLatin1Char(kHex[(w >> 12) & 0xF]), QLatin1Char(kHex[(w >> 8) & 0xF]),
                             QLatin1Char(kHex[(w >> 4) & 0xF]), QLatin1Char(kHex[w & 0xF]),
                             QLatin1Char(' ')};
    row.append(digits, 5);
}

const char* const kRowTitles[WvMeterManager::KRowCount] = {
    "HomeL ", "HomeR ", "master ", "Ch ", "Ch ", "Ch ", "Ch ", "Ch ", "Stin ", "FX ",
    "Mix ", "Mix ", "Mix ", "MainLR/TB/OSC/Mon1LR/Mon2LR ", "flags ", "lcd   "};
const char* const kGrRowTitles[WvMeterManager::KGrRowCount] = {"GateGR ", "CompGR "};
} // namespace

WvMeterManager::WvMeterManager(WvDataManager* dataManager, QObject* parent)
    : QObject(parent)
    , m_dataManager(dataManager)
    , m_talkBackMeter(new WvMeterData(this))
    , m_oscillatorMeter(new WvMeterData(this))
    , m_returnTalkBackMeter(new WvMeterData(this))
    , m_autoMixerGain(kAutoMixerChannels, 0.0)
    , m_autoMixerKeyIn(kAutoMixerChannels, false)
    , m_autoMixerLinkedLeft(kAutoMixerChannels, false)
    , m_standbyPacket(kStandbyPacketSize, '\0')
{
    m_homeScreenMeter = makeObjects<WvHomeScreenMeter>(kHomeStrips, this);
    m_meters = makeObjects<WvMeterData>(kChannelMeters, this);
    m_monitorMeter = makeObjects<WvMeterData>(2, this);
    m_monitor2Meter = makeObjects<WvMeterData>(2, this);
    m_autoMixerInputMeter = makeObjects<WvMeterData>(kAutoMixerChannels, this);
    m_autoMixerOutputMeter = makeObjects<WvMeterData>(kAutoMixerChannels, this);
    m_mtrMeter = makeObjects<WvMeterData>(kMtrMeters, this);
    m_moduleInputMeter = makeObjects<WvChEditInputMeter>(kScreens, this);
    m_moduleEqMeter = makeObjects<WvChEditInputMeter>(kScreens, this);
    m_moduleGeqMeter = makeObjects<WvChEditInputMeter>(kScreens, this);
    m_moduleOverViewMeter = makeObjects<WvChEditInputMeter>(kScreens, this);
    m_moduleDyn1Meter = makeObjects<WvChEditDynMeter>(kScreens, this);
    m_moduleDyn2Meter = makeObjects<WvChEditDynMeter>(kScreens, this);
    // All sections present, analyser present with two channels, every level silent.
    m_standbyPacket[0] = char(0x3F);
    m_standbyPacket[kStandbyRtaFlagsOffset] = char(3);
    beginMeterTexts();
}

WvMeterManager::~WvMeterManager() = default;

double WvMeterManager::levelToDb(int word)
{
    return levelWordToDb(quint16(word & 0x7FFF));
}

int WvMeterManager::getMeterSerialIndex(int chid) const
{
    struct Type {
        int count;
        int first;
        int stride;
    };
    // CH, ST IN (L, R), FX RTN (L, R), MIX, MAIN L/R.
    static constexpr Type kTypes[] = {{40, 0, 1}, {2, 40, 2}, {4, 44, 2}, {22, 52, 1}, {2, 74, 1}};
    const quint32 id = quint32(chid);
    if (id > 0x4FF)
        return -1;
    const Type& t = kTypes[id >> 8];
    const int index = int(id & 0xFF);
    if (index >= t.count)
        return -1;
    return t.first + t.stride * index;
}

QObject* WvMeterManager::talkBackMeterObject() const
{
    return m_talkBackMeter;
}

QObject* WvMeterManager::oscillatorMeterObject() const
{
    return m_oscillatorMeter;
}

QObject* WvMeterManager::returnTalkBackMeterObject() const
{
    return m_returnTalkBackMeter;
}

WvHomeScreenMeter* WvMeterManager::homeStrip(int i) const
{
    return static_cast<WvHomeScreenMeter*>(m_homeScreenMeter.value(i));
}

WvMeterData* WvMeterManager::channelMeter(int i) const
{
    return static_cast<WvMeterData*>(m_meters.value(i));
}

WvMeterData* WvMeterManager::monitor(int side) const
{
    return static_cast<WvMeterData*>(m_monitorMeter.value(side));
}

WvMeterData* WvMeterManager::monitor2(int side) const
{
    return static_cast<WvMeterData*>(m_monitor2Meter.value(side));
}

WvMeterData* WvMeterManager::autoMixerInput(int i) const
{
    return static_cast<WvMeterData*>(m_autoMixerInputMeter.value(i));
}

WvMeterData* WvMeterManager::autoMixerOutput(int i) const
{
    return static_cast<WvMeterData*>(m_autoMixerOutputMeter.value(i));
}

WvMeterData* WvMeterManager::mtr(int i) const
{
    return static_cast<WvMeterData*>(m_mtrMeter.value(i));
}

void WvMeterManager::setOverLoadState(bool on)
{
    if (m_overLoadState == on)
        return;
    m_overLoadState = on;
    Q_EMIT overLoadStateChanged(on);
}

void WvMeterManager::setPeakHoldTime(int seconds)
{
    if (m_peakHoldTime == seconds)
        return;
    m_peakHoldTime = seconds;
    Q_EMIT peakHoldTimeChanged(seconds);
}

void WvMeterManager::decrementHomeSkip()
{
    if (m_homeSkipCount > 0)
        --m_homeSkipCount;
}

void WvMeterManager::resetHomeScreenMeters()
{
    for (QObject* o : std::as_const(m_homeScreenMeter))
        static_cast<WvHomeScreenMeter*>(o)->silence();
    m_homeSkipCount = 3;
}

void WvMeterManager::resetInputMeters(int screenId)
{
    if (screenId < 0 || screenId >= kScreens)
        return;
    for (const QList<QObject*>* list : {&m_moduleInputMeter, &m_moduleEqMeter, &m_moduleGeqMeter})
        static_cast<WvChEditInputMeter*>(list->at(screenId))->reset();
}

void WvMeterManager::resetOverviewMeter(int screenId)
{
    if (screenId < 0 || screenId >= kScreens)
        return;
    static_cast<WvChEditInputMeter*>(m_moduleOverViewMeter.at(screenId))->reset();
}

void WvMeterManager::resetDynMeters(int screenId)
{
    if (screenId < 0 || screenId >= kScreens)
        return;
    static_cast<WvChEditDynMeter*>(m_moduleDyn1Meter.at(screenId))->reset();
    static_cast<WvChEditDynMeter*>(m_moduleDyn2Meter.at(screenId))->reset();
}

void WvMeterManager::silenceAllMeters()
{
    for (QObject* o : std::as_const(m_homeScreenMeter))
        static_cast<WvHomeScreenMeter*>(o)->silence();
    for (const QList<QObject*>* list : {&m_meters, &m_monitorMeter, &m_monitor2Meter})
        for (QObject* o : *list)
            silence(static_cast<WvMeterData*>(o));
    silence(m_talkBackMeter);
    silence(m_oscillatorMeter);
    for (int s = 0; s < kScreens; ++s) {
        resetInputMeters(s);
        resetOverviewMeter(s);
        resetDynMeters(s);
    }
}

WvChEditInputMeter* WvMeterManager::inputBlock(int kind, int screenId) const
{
    if (screenId < 0 || screenId >= kScreens)
        return nullptr;
    switch (kind) {
    case 0:
        return static_cast<WvChEditInputMeter*>(m_moduleInputMeter.at(screenId));
    case 2:
        return static_cast<WvChEditInputMeter*>(m_moduleEqMeter.at(screenId));
    case 3:
        return static_cast<WvChEditInputMeter*>(m_moduleGeqMeter.at(screenId));
    default:
        return nullptr;
    }
}

void WvMeterManager::updateChEditInputMeter(const QByteArray& packet, int pos, int kind, int screenId,
                                            qint64 intervalMs)
{
    WvChEditInputMeter* block = inputBlock(kind, screenId);
    if (!block || !holds(packet, pos, 9))
        return;
    const int preL = word(packet, pos) & 0x7FFF;
    const int preR = word(packet, pos + 2) & 0x7FFF;
    const int postL = word(packet, pos + 4) & 0x7FFF;
    const int postR = word(packet, pos + 6) & 0x7FFF;
    block->setPreLevels(levelToDb(preL), levelToDb(preR), intervalMs);
    block->setPreOverLoadReal(preL == 0x7FFF, preR == 0x7FFF);
    block->setPostLevels(levelToDb(postL), levelToDb(postR), intervalMs);
    block->setPostOverLoadReal(postL == 0x7FFF, postR == 0x7FFF);
    if (kind == 0) {
        const quint8 leds = quint8(packet[pos + 8]);
        block->setOverLeds(leds & 0x10, leds & 0x20);
        block->setSignalLeds(leds & 0x40, leds & 0x80);
    }
}

void WvMeterManager::updateChEditDynMeter(const QByteArray& packet, int pos, int kind, int screenId,
                                          qint64 intervalMs)
{
    if (screenId < 0 || screenId >= kScreens || (kind != 1 && kind != 4) || !holds(packet, pos, 15))
        return;
    auto* block = static_cast<WvChEditDynMeter*>(
        (kind == 1 ? m_moduleDyn1Meter : m_moduleDyn2Meter).at(screenId));
    const int preL = word(packet, pos) & 0x7FFF;
    const int preR = word(packet, pos + 2) & 0x7FFF;
    const int postL = word(packet, pos + 4) & 0x7FFF;
    const int postR = word(packet, pos + 6) & 0x7FFF;
    const int keyL = word(packet, pos + 8) & 0x7FFF;
    const int keyR = word(packet, pos + 10) & 0x7FFF;
    block->setPreLevels(levelToDb(preL), levelToDb(preR), intervalMs);
    block->setPreOverLoadReal(preL == 0x7FFF, preR == 0x7FFF);
    block->setPostLevels(levelToDb(postL), levelToDb(postR), intervalMs);
    block->setPostOverLoadReal(postL == 0x7FFF, postR == 0x7FFF);
    block->setKeyInLevels(levelToDb(keyL), levelToDb(keyR), intervalMs);
    block->setKeyInOverLoadReal(keyL == 0x7FFF, keyR == 0x7FFF);
    block->setGainReduction(levelWordToDb(quint16(word(packet, pos + 13))));
}

void WvMeterManager::updateChEditOverviewMeter(const QByteArray& packet, int pos, int screenId,
                                               qint64 intervalMs)
{
    if (screenId < 0 || screenId >= kScreens || !holds(packet, pos, 5))
        return;
    auto* block = static_cast<WvChEditInputMeter*>(m_moduleOverViewMeter.at(screenId));
    const int left = word(packet, pos) & 0x7FFF;
    const int right = word(packet, pos + 2) & 0x7FFF;
    block->setPreLevels(levelToDb(left), levelToDb(right), intervalMs);
    block->setPreOverLoadReal(left == 0x7FFF, right == 0x7FFF);
    const quint8 leds = quint8(packet[pos + 4]);
    block->setOverLeds(leds & 0x10, leds & 0x20);
    block->setSignalLeds(leds & 0x40, leds & 0x80);
}

void WvMeterManager::updateMtrMeters(const QByteArray& packet, int pos, qint64 intervalMs)
{
    if (!holds(packet, pos, 2 * kMtrMeters))
        return;
    QList<int> words;
    words.reserve(kMtrMeters);
    for (int i = 0; i < kMtrMeters; ++i) {
        const int w = word(packet, pos + 2 * i) & 0x7FFF;
        words.append(w);
        WvMeterData* m = mtr(i);
        m->feedLevel(levelToDb(w), intervalMs);
        m->setOverLoadReal(w == 0x7FFF);
    }
    Q_EMIT mtrMeterUpdated(words);
}

void WvMeterManager::updateAutoMixerGainMeters(const QByteArray& packet, int pos)
{
    if (!holds(packet, pos, 2 * kAutoMixerChannels))
        return;
    bool changed = false;
    for (int i = 0; i < kAutoMixerChannels; ++i) {
        const double db = levelToDb(word(packet, pos + 2 * i));
        if (m_autoMixerGain.at(i) != db) {
            m_autoMixerGain[i] = db;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT autoMixerGainChanged();
}

void WvMeterManager::updateReturnTalkBackMeter(int word, qint64 intervalMs)
{
    const int w = word & 0x7FFF;
    m_returnTalkBackMeter->feedLevel(levelToDb(w), intervalMs);
    m_returnTalkBackMeter->setOverLoadReal(w == 0x7FFF);
}

void WvMeterManager::setAutoMixerLinkedLeft(const QList<bool>& linkedLeft)
{
    for (int i = 0; i < kAutoMixerChannels; ++i)
        m_autoMixerLinkedLeft[i] = linkedLeft.value(i, false);
}

void WvMeterManager::updateAutoMixerKeyInIndicators(const QByteArray& packet, int pos)
{
    if (!holds(packet, pos, 2))
        return;
    QList<bool> keyIn(kAutoMixerChannels, false);
    for (int i = 0; i < kAutoMixerChannels; ++i)
        keyIn[i] = (quint8(packet[pos + i / 8]) >> (i % 8)) & 1;
    // A linked pair shows key-in on its left channel only while the right one shows it too.
    for (int i = 0; i + 1 < kAutoMixerChannels; ++i) {
        if (m_autoMixerLinkedLeft.at(i) && keyIn.at(i) && !keyIn.at(i + 1))
            keyIn[i] = false;
    }
    if (keyIn == m_autoMixerKeyIn)
        return;
    m_autoMixerKeyIn = keyIn;
    Q_EMIT autoMixerKeyInChanged();
}

// ---- debug text rows ----------------------------------------------------------------

void WvMeterManager::beginMeterTexts()
{
    if (m_meterStrs.size() != KRowCount) {
        m_meterStrs.clear();
        for (int i = 0; i < KRowCount; ++i)
            m_meterStrs.append(QString());
        m_meterGrStrs.clear();
        for (int i = 0; i < KGrRowCount; ++i)
            m_meterGrStrs.append(QString());
    }
    for (int i = 0; i < KRowCount; ++i) {
        QString& row = m_meterStrs[i];
        row.clear(); // keeps its capacity
        row.append(QLatin1String(kRowTitles[i]));
    }
    for (int i = 0; i < KGrRowCount; ++i) {
        QString& row = m_meterGrStrs[i];
        row.clear();
        row.append(QLatin1String(kGrRowTitles[i]));
    }
}

void WvMeterManager::appendMeterWord(int row, int word)
{
    if (row >= 0 && row < m_meterStrs.size())
        appendHexWord(m_meterStrs[row], word);
}

void WvMeterManager::appendMeterGrWord(int row, int word)
{
    if (row >= 0 && row < m_meterGrStrs.size())
        appendHexWord(m_meterGrStrs[row], word);
}

void WvMeterManager::setMeterText(int row, const QString& text)
{
    if (row >= 0 && row < m_meterStrs.size())
        m_meterStrs[row] = text;
}

void WvMeterManager::clearAutoMixerTexts()
{
    m_meterAmStrs.clear();
}

void WvMeterManager::addAutoMixerText(const QString& row)
{
    m_meterAmStrs.append(row);
}

void WvMeterManager::emitMeterTexts()
{
    Q_EMIT meterStrsChanged();
    Q_EMIT meterGrStrsChanged();
}

void WvMeterManager::emitAutoMixerTexts()
{
    Q_EMIT meterAmStrsChanged();
}

namespace {
struct MeterGroup {
    int words;
    int first;
};
constexpr MeterGroup kMeterGroups[] = {{40, 0}, {4, 40}, {8, 44}, {22, 52}, {2, 74}};
constexpr int kHomeMeters = 9;
constexpr int kHomeGateGrOffset = 102;
constexpr int kFull = 0x7FFF;
} // namespace

void WvMeterManager::updateHomeScreenLevels(const QByteArray& packet, int pos, qint64 intervalMs)
{
    if (m_homeSkipCount > 0) {
        --m_homeSkipCount;
        return;
    }
    if (!holds(packet, pos, 4 * kHomeMeters) || !holds(packet, kHomeGateGrOffset, 2 * kHomeMeters))
        return;
    for (int i = 0; i < kHomeMeters; ++i) {
        WvHomeScreenMeter* strip = homeStrip(i);
        const int l = word(packet, pos + 4 * i);
        const int r = word(packet, pos + 4 * i + 2);
        strip->setLevels(levelToDb(l), levelToDb(r), intervalMs);
        strip->meterL()->setOverLoadReal(l == kFull);
        strip->meterR()->setOverLoadReal(r == kFull);
        strip->setGateGR(levelToDb(word(packet, kHomeGateGrOffset + 2 * i)));
    }
}

void WvMeterManager::updateHomeScreenIndicators(const QByteArray& packet, int pos)
{
    if (m_homeSkipCount > 0) {
        --m_homeSkipCount;
        return;
    }
    if (!holds(packet, pos, 12 + 2 * kHomeMeters))
        return;
    const auto* p = reinterpret_cast<const uchar*>(packet.constData());
    for (int k = 0; k < kHomeMeters; ++k) {
        WvHomeScreenMeter* strip = homeStrip(k);
        const int bit = 2 * (k % 4);
        const uchar over = p[pos + k / 4];
        const uchar signal = p[pos + 6 + k / 4];
        strip->setOverLeds((over >> bit) & 1, (over >> (bit + 1)) & 1);
        strip->setSignalLeds((signal >> bit) & 1, (signal >> (bit + 1)) & 1);
        strip->setCompGR(levelToDb(word(packet, pos + 12 + 2 * k)));
    }
}

void WvMeterManager::updateMeterGroup(int kind, const QByteArray& packet, int pos, qint64 intervalMs)
{
    if (kind < 0 || kind >= int(std::size(kMeterGroups)))
        return;
    const MeterGroup& g = kMeterGroups[kind];
    if (!holds(packet, pos, 2 * g.words))
        return;
    for (int i = 0; i < g.words; ++i) {
        WvMeterData* m = channelMeter(g.first + i);
        if (!m)
            continue;
        const int w = word(packet, pos + 2 * i);
        m->setOverLoadReal(w == kFull);
        if (w == kFull)
            setOverLoadState(true);
        m->feedLevel(levelToDb(w), intervalMs);
    }
}

void WvMeterManager::updateTalkBackMeter(int word, qint64 intervalMs)
{
    m_talkBackMeter->feedLevel(levelToDb(word), intervalMs);
    m_talkBackMeter->setOverLoadReal(word == kFull);
}

void WvMeterManager::updateOscillatorMeter(int word, qint64 intervalMs)
{
    m_oscillatorMeter->feedLevel(levelToDb(word), intervalMs);
    m_oscillatorMeter->setOverLoadReal(word == kFull);
}

namespace {
void feedMonitor(WvMeterManager* mm, WvMeterData* m, int word, qint64 intervalMs)
{
    if (!m)
        return;
    m->feedLevel(WvMeterManager::levelToDb(word), intervalMs);
    m->setOverLoadReal(word == kFull);
    if (word == kFull)
        mm->setOverLoadState(true);
}
} // namespace

void WvMeterManager::updateMonitorMeter(int side, int word, int flag, qint64 intervalMs)
{
    Q_UNUSED(flag)
    feedMonitor(this, monitor(side ^ 1), word, intervalMs);
}

void WvMeterManager::updateMonitor2Meter(int side, int word, int flag, qint64 intervalMs)
{
    Q_UNUSED(flag)
    feedMonitor(this, monitor2(side ^ 1), word, intervalMs);
}

namespace {
void feedRun(const QList<QObject*>& meters, const QByteArray& packet, int pos, qint64 intervalMs)
{
    if (!holds(packet, pos, 2 * int(meters.size())))
        return;
    for (int i = 0; i < meters.size(); ++i) {
        const int w = word(packet, pos + 2 * i);
        auto* m = static_cast<WvMeterData*>(meters.at(i));
        m->feedLevel(WvMeterManager::levelToDb(w), intervalMs);
        m->setOverLoadReal(w == kFull);
    }
}
} // namespace

void WvMeterManager::updateAutoMixerInputMeters(const QByteArray& packet, int pos, qint64 intervalMs)
{
    feedRun(m_autoMixerInputMeter, packet, pos, intervalMs);
}

void WvMeterManager::updateAutoMixerOutputMeters(const QByteArray& packet, int pos, qint64 intervalMs)
{
    feedRun(m_autoMixerOutputMeter, packet, pos, intervalMs);
}
