#include "wvmetermanager.h"

#include "data/wvdatamanager.h"
#include "did/kvbool.h"
#include "did/kvdouble.h"
#include "surface/wvcheditdynmeter.h"
#include "surface/wvcheditinputmeter.h"
#include "surface/wvhomescreenmeter.h"
#include "surface/wvmeterdata.h"

#include <QDateTime>
#include <QQmlEngine>
#include <QTimer>

#include <iterator>

namespace {
constexpr int kSilentRtaFlagsOffset = 283;
constexpr int kUpdateIntervalMs = 100;
constexpr int kHomeResetSkip = 3;
constexpr int kStripsWithoutMaster = 8;
constexpr int kHomeGateGrOffset = 102;
constexpr quint16 kFull = 0x7FFF;
// Whole channel-edit records from pos: input 9, dynamics 15, overview 5 bytes.
constexpr int kInputRecord = 9;
constexpr int kDynRecord = 15;
constexpr int kOverviewRecord = 5;
constexpr qint64 kResetElapsedMs = 2000;
constexpr qint64 kSilenceStepMs = 100;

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
    return pos >= 0 && qsizetype(pos) + bytes <= packet.size();
}

inline quint16 word(const QByteArray& packet, int pos)
{
    return quint16(quint8(packet[pos]) | quint8(packet[pos + 1]) << 8);
}

inline quint16 masked(const QByteArray& packet, int pos)
{
    return word(packet, pos) & kFull;
}

inline WvMeterData* meterAt(const QList<QObject*>& list, int i)
{
    return static_cast<WvMeterData*>(list.value(i));
}

template <typename F>
void forEachMeter(const QList<QObject*>& list, F f)
{
    for (QObject* o : list)
        f(static_cast<WvMeterData*>(o));
}

template <typename F>
void forEachStrip(const QList<QObject*>& list, F f)
{
    for (QObject* o : list)
        f(static_cast<WvHomeScreenMeter*>(o));
}

const char kHex[] = "0123456789abcdef";

void appendHex(QString& row, int w, char pad)
{
    QChar digits[5];
    bool leading = true;
    for (int d = 0; d < 4; ++d) {
        const int nibble = (w >> (12 - 4 * d)) & 0xF;
        leading = leading && nibble == 0 && d < 3;
        digits[d] = QLatin1Char(leading ? pad : kHex[nibble]);
    }
    digits[4] = QLatin1Char(' ');
    row.append(digits, 5);
}

const char* const kRowTitles[WvMeterManager::KRowCount] = {
    "HomeL ", "HomeR ", "master ", "Ch ", "Ch ", "Ch ", "Ch ", "Ch ", "Stin ", "FX ",
    "Mix ", "Mix ", "Mix ", "MainLR/TB/OSC/Mon1LR/Mon2LR ", "flags ", "lcd   "};
const char* const kGrRowTitles[WvMeterManager::KGrRowCount] = {
    "GR   ", "Comp ", "OL-L   ", "OL-R   ", "OLed-L ", "OLed-R ", "sig-L  ", "sig-R  "};

struct MeterGroup {
    int words;
    int first;
};
// CH, ST IN (L, R), FX RTN (L, R), MIX, MAIN L/R: runs of `meters`.
constexpr MeterGroup kMeterGroups[] = {{40, 0}, {4, 40}, {8, 44}, {22, 52}, {2, 74}};
} // namespace

WvMeterManager::WvMeterManager(WvDataManager* dataManager, QObject* parent)
    : QObject(parent)
    , m_updateTimer(new QTimer(this))
    , m_dataManager(dataManager)
    , m_silentPacket(kSilentPacketSize, '\0')
    , m_clock(&QDateTime::currentMSecsSinceEpoch)
{
    m_updateTimer->setInterval(kUpdateIntervalMs);
    connect(m_updateTimer, &QTimer::timeout, this, &WvMeterManager::updateData);

    m_meters = makeObjects<WvMeterData>(kChannelMeters, this);
    m_homeScreenMeter = makeObjects<WvHomeScreenMeter>(kHomeStrips, this);
    for (QObject* o : std::as_const(m_homeScreenMeter))
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    for (int s = 0; s < kScreens; ++s) {
        m_moduleInputMeter.append(new WvChEditInputMeter(this));
        m_moduleDyn1Meter.append(new WvChEditDynMeter(this));
        m_moduleEqMeter.append(new WvChEditInputMeter(this));
        m_moduleGeqMeter.append(new WvChEditInputMeter(this));
        m_moduleDyn2Meter.append(new WvChEditDynMeter(this));
        m_moduleOverViewMeter.append(new WvChEditInputMeter(this));
    }
    m_oscillatorMeter = new WvMeterData(this);
    m_talkBackMeter = new WvMeterData(this);
    m_returnTalkBackMeter = new WvMeterData(this);
    m_monitorMeter = makeObjects<WvMeterData>(2, this);
    m_monitor2Meter = makeObjects<WvMeterData>(2, this);
    m_mtrMeter = makeObjects<WvMeterData>(kMtrMeters, this);
    for (int i = 0; i < kAutoMixerChannels; ++i) {
        m_autoMixerInputMeter.append(new WvMeterData(this));
        m_autoMixerOutputMeter.append(new WvMeterData(this));
        m_autoMixerGainMeter.append(new KvDouble(this));
        m_autoMixerKeyInIndicator.append(new KvBool(this));
    }
    // Home, channel and channel-edit sections, analyser data of two channels, every level silent.
    m_silentPacket[0] = char(0x3F);
    m_silentPacket[kSilentRtaFlagsOffset] = char(3);
    m_linkedLeft = [this](int chid) {
        return m_dataManager && m_dataManager->isLinkedLFromChid(ushort(chid));
    };
    rebuildMeterDebugRows();
    m_updateTimer->start();
}

WvMeterManager::~WvMeterManager()
{
    m_updateTimer->stop();
}

void WvMeterManager::setClock(std::function<qint64()> clock)
{
    m_clock = clock ? std::move(clock) : std::function<qint64()>(&QDateTime::currentMSecsSinceEpoch);
}

void WvMeterManager::setLinkedLeftLookup(std::function<bool(int)> lookup)
{
    if (lookup)
        m_linkedLeft = std::move(lookup);
}

qint64 WvMeterManager::now() const
{
    return m_clock();
}

bool WvMeterManager::busy() const
{
    return m_dataManager && m_dataManager->consoleProcessingOpened();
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
    return meterAt(m_meters, i);
}

WvMeterData* WvMeterManager::monitor(int side) const
{
    return meterAt(m_monitorMeter, side);
}

WvMeterData* WvMeterManager::monitor2(int side) const
{
    return meterAt(m_monitor2Meter, side);
}

WvMeterData* WvMeterManager::autoMixerInput(int i) const
{
    return meterAt(m_autoMixerInputMeter, i);
}

WvMeterData* WvMeterManager::autoMixerOutput(int i) const
{
    return meterAt(m_autoMixerOutputMeter, i);
}

double WvMeterManager::autoMixerGain(int i) const
{
    auto* v = static_cast<KvDouble*>(m_autoMixerGainMeter.value(i));
    return v ? v->value() : 0.0;
}

bool WvMeterManager::autoMixerKeyIn(int i) const
{
    auto* v = static_cast<KvBool*>(m_autoMixerKeyInIndicator.value(i));
    return v && v->value();
}

WvMeterData* WvMeterManager::mtr(int i) const
{
    return meterAt(m_mtrMeter, i);
}

WvChEditInputMeter* WvMeterManager::inputBlock(int kind, int screenId) const
{
    switch (kind) {
    case 0:
        return static_cast<WvChEditInputMeter*>(m_moduleInputMeter.value(screenId));
    case 2:
        return static_cast<WvChEditInputMeter*>(m_moduleEqMeter.value(screenId));
    case 3:
        return static_cast<WvChEditInputMeter*>(m_moduleGeqMeter.value(screenId));
    case 5:
        return static_cast<WvChEditInputMeter*>(m_moduleOverViewMeter.value(screenId));
    default:
        return nullptr;
    }
}

WvChEditDynMeter* WvMeterManager::dynBlock(int kind, int screenId) const
{
    switch (kind) {
    case 1:
        return static_cast<WvChEditDynMeter*>(m_moduleDyn1Meter.value(screenId));
    case 4:
        return static_cast<WvChEditDynMeter*>(m_moduleDyn2Meter.value(screenId));
    default:
        return nullptr;
    }
}

template <typename S, typename M, typename B>
void WvMeterManager::visitAll(S onStrip, M onMeter, B onBlock) const
{
    forEachStrip(m_homeScreenMeter, onStrip);
    forEachMeter(m_meters, onMeter);
    forEachBlock(onBlock);
    for (WvMeterData* m : {m_oscillatorMeter, m_talkBackMeter, m_returnTalkBackMeter})
        onMeter(m);
    for (const QList<QObject*>* list : {&m_monitorMeter, &m_monitor2Meter, &m_mtrMeter, &m_autoMixerInputMeter,
                                        &m_autoMixerOutputMeter})
        forEachMeter(*list, onMeter);
}

template <typename F>
void WvMeterManager::forEachBlock(F f) const
{
    for (const QList<QObject*>* list : {&m_moduleInputMeter, &m_moduleEqMeter, &m_moduleGeqMeter,
                                        &m_moduleDyn1Meter, &m_moduleDyn2Meter, &m_moduleOverViewMeter})
        for (QObject* o : *list)
            f(static_cast<WvChEditInputMeter*>(o));
}

// ---- state -------------------------------------------------------------------------

void WvMeterManager::setOverLoadState(bool on)
{
    if (m_overLoadState != on) {
        m_overLoadState = on;
        Q_EMIT overLoadStateChanged(on);
    }
    m_overLoadTime = on ? now() : -1;
}

void WvMeterManager::setPeakHoldTime(uchar time)
{
    if (m_peakHoldTime == time)
        return;
    m_peakHoldTime = time;
    Q_EMIT peakHoldTimeChanged(time);
}

void WvMeterManager::clearAllOverLoads()
{
    visitAll([](WvHomeScreenMeter* s) { s->clearOverLoad(); }, [](WvMeterData* m) { m->clearOverLoad(); },
             [](WvChEditInputMeter* b) { b->clearOverLoad(); });
}

void WvMeterManager::clearOverLoad()
{
    clearAllOverLoads();
    setOverLoadState(false);
}

void WvMeterManager::clearPeakHold()
{
    clearAllOverLoads();
    visitAll([](WvHomeScreenMeter* s) { s->clearPeak(); }, [](WvMeterData* m) { m->clearPeak(); },
             [](WvChEditInputMeter* b) { b->clearPeak(); });
}

void WvMeterManager::setMeterOverLoadReal(int serialIndex, bool on)
{
    WvMeterData* m = channelMeter(serialIndex);
    if (!m)
        return;
    m->setOverLoadReal(on);
    if (on)
        setOverLoadState(true);
}

void WvMeterManager::raiseOverLoad(WvMeterData* meter)
{
    meter->setOverLoadReal(true);
    setOverLoadState(true);
}

void WvMeterManager::decrementSkipHomePackets()
{
    if (m_skipHomePackets > 0)
        --m_skipHomePackets;
}

void WvMeterManager::resetHomeScreenMeters()
{
    m_skipHomePackets = kHomeResetSkip;
    for (int i = 0; i < kStripsWithoutMaster; ++i) {
        homeStrip(i)->meterL()->reset();
        homeStrip(i)->meterR()->reset();
    }
}

void WvMeterManager::resetInputMeters(int screenId)
{
    for (int kind : {0, 2, 3}) {
        if (WvChEditInputMeter* b = inputBlock(kind, screenId))
            b->reset();
    }
}

void WvMeterManager::resetOverviewMeter(int screenId)
{
    if (WvChEditInputMeter* b = inputBlock(5, screenId))
        b->reset();
}

void WvMeterManager::resetDynMeters(int screenId)
{
    for (int kind : {1, 4}) {
        if (WvChEditDynMeter* b = dynBlock(kind, screenId))
            b->reset();
    }
}

void WvMeterManager::resetAllMeters()
{
    forEachStrip(m_homeScreenMeter, [](WvHomeScreenMeter* s) {
        s->meterL()->reset();
        s->meterR()->reset();
        s->setGateGR(kFullScaleDb);
        s->setCompGR(kFullScaleDb);
        s->setOverLeds(false, false);
        s->setSignalLeds(false, false);
    });
    forEachMeter(m_meters, [](WvMeterData* m) { m->reset(); });
    m_talkBackMeter->reset();
    m_oscillatorMeter->reset();
    forEachMeter(m_monitorMeter, [](WvMeterData* m) { m->reset(); });
    resetInputMeters(0);
    resetOverviewMeter(0);
    resetDynMeters(0);
    const QByteArray zeros(64, '\0');
    for (int type : {0, 2, 3})
        updateChEditInputMeter(zeros, 0, type, 0, kResetElapsedMs);
    updateChEditOverviewMeter(zeros, 0, 0, kResetElapsedMs);
    for (int type : {1, 4}) {
        updateChEditDynMeter(zeros, 0, type, 0, kResetElapsedMs);
        dynBlock(type, 0)->setGainReduction(kFullScaleDb);
    }
    // Reset first: a 2000 ms fall alone takes a loud recorder meter only 60 dB down.
    forEachMeter(m_mtrMeter, [](WvMeterData* m) { m->reset(); });
    updateMtrMeters(zeros, 0, kResetElapsedMs);
    forEachMeter(m_monitor2Meter, [](WvMeterData* m) { m->reset(); });
    setOverLoadState(false);
    m_returnTalkBackMeter->reset();
    forEachMeter(m_autoMixerInputMeter, [](WvMeterData* m) { m->reset(); });
    forEachMeter(m_autoMixerOutputMeter, [](WvMeterData* m) { m->reset(); });
    updateAutoMixerGainMeters(zeros, 0);
    updateAutoMixerKeyInIndicators(zeros, 0);
}

void WvMeterManager::fallToSilence()
{
    const qint64 t = now();
    // One step down with the floor at silence; the silent packet does the rest.
    auto step = [](WvMeterData* m) {
        m->setDecayFloor(WvMeterData::kSilence);
        m->feedLevel(WvMeterData::kSilence, kSilenceStepMs);
    };
    forEachStrip(m_homeScreenMeter, [&](WvHomeScreenMeter* s) {
        step(s->meterL());
        step(s->meterR());
        s->setOverLeds(false, false);
        s->setSignalLeds(false, false);
        s->setGateGR(kWordFF9CDb);
        s->setCompGR(kWordFF9CDb);
    });
    forEachMeter(m_meters, [&](WvMeterData* m) {
        step(m);
        m->setOverLoadReal(false);
    });
    forEachBlock([&](WvChEditInputMeter* b) {
        for (WvMeterData* m : {b->preMeterL(), b->preMeterR(), b->postMeterL(), b->postMeterR()})
            step(m);
        b->setPreOverLoadReal(false, false);
        b->setPostOverLoadReal(false, false);
    });
    step(m_oscillatorMeter);
    step(m_talkBackMeter);
    forEachMeter(m_monitorMeter, step);
    forEachMeter(m_monitor2Meter, step);
    releaseOverLoadState(t);
}

void WvMeterManager::updateData()
{
    if (busy())
        return;
    const qint64 t = now();
    const int hold = m_peakHoldTime;
    visitAll([&](WvHomeScreenMeter* s) { s->updateHold(t, hold); }, [&](WvMeterData* m) { m->updateHold(t, hold); },
             [&](WvChEditInputMeter* b) { b->updateHold(t, hold); });
    releaseOverLoadState(t);
}

void WvMeterManager::releaseOverLoadState(qint64 t)
{
    const int hold = m_peakHoldTime;
    if (hold == WvMeterData::kHoldOff) {
        for (QObject* o : std::as_const(m_meters)) {
            if (static_cast<WvMeterData*>(o)->overLoadReal())
                return;
        }
    } else if (hold == WvMeterData::kHoldEndless) {
        return;
    } else if (m_overLoadTime == -1 || t - m_overLoadTime < qint64(hold) * 1000) {
        return;
    }
    clearAllOverLoads();
    setOverLoadState(false);
}

// ---- record decoders ----------------------------------------------------------------

void WvMeterManager::updateChEditInputMeter(const QByteArray& packet, int pos, int type, int screen,
                                            qint64 elapsed)
{
    WvChEditInputMeter* block = type == 5 ? nullptr : inputBlock(type, screen);
    if (!block)
        return;
    if (!holds(packet, pos, kInputRecord)) {
        qDebug() << "updateChEditInputMeter: short record" << packet.size() << pos;
        return;
    }
    const quint16 preL = masked(packet, pos);
    const quint16 preR = masked(packet, pos + 2);
    const quint16 postL = masked(packet, pos + 4);
    const quint16 postR = masked(packet, pos + 6);
    block->setPreLevels(levelWordToDb(preL), levelWordToDb(preR), elapsed);
    block->setPreOverLoadReal(preL == kFull, preR == kFull);
    block->setPostLevels(levelWordToDb(postL), levelWordToDb(postR), elapsed);
    block->setPostOverLoadReal(postL == kFull, postR == kFull);
    if (type == 0) {
        const quint8 leds = quint8(packet[pos + 8]);
        block->setOverLeds(leds & 0x10, leds & 0x20);
        block->setSignalLeds(leds & 0x40, leds & 0x80);
    }
}

void WvMeterManager::updateChEditDynMeter(const QByteArray& packet, int pos, int type, int screen,
                                          qint64 elapsed)
{
    WvChEditDynMeter* block = dynBlock(type, screen);
    if (!block)
        return;
    if (!holds(packet, pos, kDynRecord)) {
        qDebug() << "updateChEditDynMeter: short record" << packet.size() << pos;
        return;
    }
    const quint16 preL = masked(packet, pos);
    const quint16 preR = masked(packet, pos + 2);
    const quint16 postL = masked(packet, pos + 4);
    const quint16 postR = masked(packet, pos + 6);
    const quint16 keyL = masked(packet, pos + 8);
    const quint16 keyR = masked(packet, pos + 10);
    block->setPreLevels(levelWordToDb(preL), levelWordToDb(preR), elapsed);
    block->setPreOverLoadReal(preL == kFull, preR == kFull);
    block->setPostLevels(levelWordToDb(postL), levelWordToDb(postR), elapsed);
    block->setPostOverLoadReal(postL == kFull, postR == kFull);
    block->setKeyInLevels(levelWordToDb(keyL), levelWordToDb(keyR), elapsed);
    block->setKeyInOverLoadReal(keyL == kFull, keyR == kFull);
    // Byte 12 is not read; the gain-reduction word is not masked.
    block->setGainReduction(levelWordToDb(word(packet, pos + 13)));
}

void WvMeterManager::updateChEditOverviewMeter(const QByteArray& packet, int pos, int screen, qint64 elapsed)
{
    WvChEditInputMeter* block = inputBlock(5, screen);
    if (!block)
        return;
    if (!holds(packet, pos, kOverviewRecord)) {
        qDebug() << "updateChEditOverviewMeter: short record" << packet.size() << pos;
        return;
    }
    const quint16 left = masked(packet, pos);
    const quint16 right = masked(packet, pos + 2);
    block->setPreLevels(levelWordToDb(left), levelWordToDb(right), elapsed);
    block->setPreOverLoadReal(left == kFull, right == kFull);
    const quint8 leds = quint8(packet[pos + 4]);
    block->setOverLeds(leds & 0x10, leds & 0x20);
    block->setSignalLeds(leds & 0x40, leds & 0x80);
}

void WvMeterManager::updateMeterGroup(int kind, const QByteArray& packet, int pos, qint64 elapsed)
{
    if (kind < 0 || kind >= int(std::size(kMeterGroups)))
        return;
    const MeterGroup& g = kMeterGroups[kind];
    if (!holds(packet, pos, 2 * g.words)) {
        qDebug() << "updateMeterGroup: short record" << kind << packet.size() << pos;
        return;
    }
    for (int i = 0; i < g.words; ++i) {
        WvMeterData* m = channelMeter(g.first + i);
        const quint16 w = word(packet, pos + 2 * i);
        if (w == kFull)
            raiseOverLoad(m);
        else
            m->setOverLoadReal(false);
        m->feedLevel(levelWordToDb(w), elapsed);
    }
}

void WvMeterManager::updateHomeScreenLevels(const QByteArray& packet, int pos, qint64 elapsed)
{
    if (m_skipHomePackets > 0) {
        --m_skipHomePackets;
        return;
    }
    if (!holds(packet, pos, 4 * kHomeStrips) || !holds(packet, kHomeGateGrOffset, 2 * kHomeStrips)) {
        qDebug() << "updateHomeScreenLevels: short record" << packet.size() << pos;
        return;
    }
    for (int i = 0; i < kHomeStrips; ++i) {
        WvHomeScreenMeter* strip = homeStrip(i);
        const quint16 l = word(packet, pos + 4 * i);
        const quint16 r = word(packet, pos + 4 * i + 2);
        strip->setLevels(levelWordToDb(l), levelWordToDb(r), elapsed);
        strip->setOverLoadReal(l == kFull, r == kFull);
        strip->setGateGR(levelWordToDb(word(packet, kHomeGateGrOffset + 2 * i)));
    }
}

void WvMeterManager::updateHomeScreenIndicators(const QByteArray& packet, int pos)
{
    if (m_skipHomePackets > 0) {
        --m_skipHomePackets;
        return;
    }
    if (!holds(packet, pos, 12 + 2 * kHomeStrips)) {
        qDebug() << "updateHomeScreenIndicators: short record" << packet.size() << pos;
        return;
    }
    for (int k = 0; k < kHomeStrips; ++k) {
        WvHomeScreenMeter* strip = homeStrip(k);
        const int bit = 2 * (k % 4);
        const quint8 over = quint8(packet[pos + k / 4]);
        const quint8 signal = quint8(packet[pos + 6 + k / 4]);
        strip->setOverLeds((over >> bit) & 1, (over >> (bit + 1)) & 1);
        strip->setSignalLeds((signal >> bit) & 1, (signal >> (bit + 1)) & 1);
        strip->setCompGR(levelWordToDb(word(packet, pos + 12 + 2 * k)));
    }
}

namespace {
// A single meter fed with one word; full scale is its real overload.
void feedWord(WvMeterData* m, quint16 word, qint64 elapsed)
{
    m->feedLevel(levelWordToDb(word), elapsed);
    m->setOverLoadReal(word == kFull);
}
} // namespace

void WvMeterManager::updateTalkBackMeter(quint16 word, qint64 elapsed)
{
    feedWord(m_talkBackMeter, word, elapsed);
}

void WvMeterManager::updateOscillatorMeter(quint16 word, qint64 elapsed)
{
    feedWord(m_oscillatorMeter, word, elapsed);
}

void WvMeterManager::updateReturnTalkBackMeter(quint16 word, qint64 elapsed)
{
    feedWord(m_returnTalkBackMeter, word, elapsed);
}

void WvMeterManager::feedMonitor(WvMeterData* m, quint16 word, qint64 elapsed)
{
    if (!m)
        return;
    // Monitors also raise the overload indicator.
    m->feedLevel(levelWordToDb(word), elapsed);
    if (word == kFull)
        raiseOverLoad(m);
    else
        m->setOverLoadReal(false);
}

void WvMeterManager::updateMonitorMeter(int side, quint16 word, int flag, qint64 elapsed)
{
    Q_UNUSED(flag)
    feedMonitor(monitor(side ^ 1), word, elapsed);
}

void WvMeterManager::updateMonitor2Meter(int side, quint16 word, int flag, qint64 elapsed)
{
    Q_UNUSED(flag)
    feedMonitor(monitor2(side ^ 1), word, elapsed);
}

namespace {
void feedRun(const QList<QObject*>& meters, const QByteArray& packet, int pos, qint64 elapsed,
             const char* name)
{
    if (!holds(packet, pos, 2 * int(meters.size()))) {
        qDebug() << name << "short record" << packet.size() << pos;
        return;
    }
    for (int i = 0; i < meters.size(); ++i) {
        feedWord(meterAt(meters, i), word(packet, pos + 2 * i), elapsed);
    }
}
} // namespace

void WvMeterManager::updateAutoMixerInputMeters(const QByteArray& packet, int pos, qint64 elapsed)
{
    feedRun(m_autoMixerInputMeter, packet, pos, elapsed, "updateAutoMixerInputMeters:");
}

void WvMeterManager::updateAutoMixerOutputMeters(const QByteArray& packet, int pos, qint64 elapsed)
{
    feedRun(m_autoMixerOutputMeter, packet, pos, elapsed, "updateAutoMixerOutputMeters:");
}

void WvMeterManager::updateAutoMixerGainMeters(const QByteArray& packet, int pos)
{
    if (!holds(packet, pos, 2 * kAutoMixerChannels)) {
        qDebug() << "updateAutoMixerGainMeters: short record" << packet.size() << pos;
        return;
    }
    for (int i = 0; i < kAutoMixerChannels; ++i) {
        auto* gain = static_cast<KvDouble*>(m_autoMixerGainMeter.at(i));
        const double db = levelWordToDb(word(packet, pos + 2 * i));
        if (gain->m_value != db) {
            gain->m_value = db;
            Q_EMIT gain->valueChanged();
        }
    }
}

void WvMeterManager::updateAutoMixerKeyInIndicators(const QByteArray& packet, int pos)
{
    if (!holds(packet, pos, 2)) {
        qDebug() << "updateAutoMixerKeyInIndicators: short record" << packet.size() << pos;
        return;
    }
    auto set = [](QObject* o, bool on) {
        auto* indicator = static_cast<KvBool*>(o);
        if (indicator->m_value == on)
            return;
        indicator->m_value = on;
        Q_EMIT indicator->valueChanged();
    };
    for (int i = 0; i < kAutoMixerChannels; ++i)
        set(m_autoMixerKeyInIndicator.at(i), (quint8(packet[pos + i / 8]) >> (i % 8)) & 1);
    // A linked pair shows key-in on its left channel only while the right one shows it too.
    for (int i = 0; i + 1 < kAutoMixerChannels; ++i) {
        if (m_linkedLeft(i) && autoMixerKeyIn(i) && !autoMixerKeyIn(i + 1))
            set(m_autoMixerKeyInIndicator.at(i), false);
    }
}

void WvMeterManager::updateMtrMeters(const QByteArray& packet, int pos, qint64 elapsed)
{
    if (!holds(packet, pos, 2 * kMtrMeters)) {
        qDebug() << "updateMtrMeters: short record" << packet.size() << pos;
        return;
    }
    QList<quint16> words;
    words.reserve(kMtrMeters);
    for (int i = 0; i < kMtrMeters; ++i) {
        const quint16 w = word(packet, pos + 2 * i);
        words.append(w);
        feedWord(mtr(i), w, elapsed);
    }
    Q_EMIT mtrMeterUpdated(words);
}

// ---- debug text rows ----------------------------------------------------------------

void WvMeterManager::rebuildMeterDebugRows()
{
    if (m_meterStrs.size() != KRowCount || m_meterGrStrs.size() != KGrRowCount) {
        m_meterStrs = QStringList(KRowCount);
        m_meterGrStrs = QStringList(KGrRowCount);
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
        appendHex(m_meterStrs[row], word, '0');
}

void WvMeterManager::appendMeterGrWord(int row, int word)
{
    if (row >= 0 && row < m_meterGrStrs.size())
        appendHex(m_meterGrStrs[row], word, '0');
}

void WvMeterManager::appendMeterGrFlag(int row, bool on)
{
    if (row >= 0 && row < m_meterGrStrs.size())
        appendHex(m_meterGrStrs[row], on ? 1 : 0, ' ');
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
