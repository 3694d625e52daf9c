// Meter packets of the console (and the silent packet of the 100 ms tick)
// into the meter, analyser and automatic-mixer objects.
#include "wvdatamanager.h"

#include "surface/kvrtareceiver.h"
#include "surface/wvhomescreenmeter.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"
#include "surface/wvrtadata.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"

#include <iterator>

namespace {
// Packet layout: byte offsets from the start of the payload.
constexpr int kMinPacket = 267;          // home, channel and module blocks
constexpr int kHomeStripOffset = 1;      // L, R words per strip, 4 bytes a strip
constexpr int kGateGrOffset = 35;
constexpr int kSignalBitsOffset = 53;
constexpr int kCompGrOffset = 55;
constexpr int kMasterOffset = 71;
constexpr int kTalkBackOffset = 239;
constexpr int kOscillatorOffset = 241;
constexpr int kMonitorOffset = 243;
constexpr int kModuleKindOffset = 248;
constexpr int kModuleChidOffset = 250;
constexpr int kModuleRecordOffset = 252;
constexpr int kModuleRecordSize = 15;
constexpr int kRtaFlagsOffset = 283;
constexpr int kRtaOffset = 284;
constexpr int kMtrOffset = 540;
constexpr int kMonitor2Offset = 604;
constexpr int kAutoMixerInputOffset = 608;
constexpr int kAutoMixerOutputOffset = 640;
constexpr int kAutoMixerGainOffset = 672;
constexpr int kReturnTalkBackOffset = 704;
constexpr int kKeyInOffset = 706;
// Ends of the blocks after the first three: a block is read only when the packet holds all of it.
constexpr int kMtrEnd = 604;
constexpr int kMonitor2End = 608;
constexpr int kAutoMixerEnd = 706;
constexpr int kKeyInEnd = 708;
constexpr int kOverLedThreshold = 23198; // -3.0 dB on the meter scale
constexpr int kFullScale = 0x7FFF;

// Where the 76 channel and bus meters start, and how many words each run has.
struct MeterRun {
    int offset;
    int count;
    int firstRow;
};
constexpr MeterRun kChannelRuns[] = {
    {76, 40, WvMeterManager::KRowCh},     // CH 1-40
    {161, 4, WvMeterManager::KRowStin},   // ST IN 1-2 L/R
    {170, 8, WvMeterManager::KRowFx},     // FX RTN 1-4 L/R
    {187, 22, WvMeterManager::KRowMix},   // MIX 1-22
    {234, 2, WvMeterManager::KRowMainEtc} // MAIN L/R
};

// Every word of this packet is read with bit 15 masked, the oscillator's too.
inline quint16 levelWord(const uchar* p, int offset)
{
    return quint16((p[offset] | p[offset + 1] << 8) & 0x7FFF);
}

// Home strips 1-8 (L, R, gate and compressor reduction, signal LEDs) and the master.
void decodeHomeStrips(WvMeterManager* mm, const uchar* p, qint64 interval)
{
    const int signalBits = p[kSignalBitsOffset] | p[kSignalBitsOffset + 1] << 8;
    for (int k = 0; k < 8; ++k) {
        WvHomeScreenMeter* strip = mm->homeStrip(k);
        const int l = levelWord(p, kHomeStripOffset + 4 * k);
        const int r = levelWord(p, kHomeStripOffset + 4 * k + 2);
        const int gate = levelWord(p, kGateGrOffset + 2 * k);
        const int comp = levelWord(p, kCompGrOffset + 2 * k);
        mm->appendMeterWord(WvMeterManager::KRowHomeL, l);
        mm->appendMeterWord(WvMeterManager::KRowHomeR, r);
        mm->appendMeterGrWord(WvMeterManager::KRowGateGR, gate);
        mm->appendMeterGrWord(WvMeterManager::KRowCompGR, comp);
        strip->setLevels(levelWordToDb(l), levelWordToDb(r), interval);
        strip->setGateGR(levelWordToDb(gate));
        strip->setCompGR(levelWordToDb(comp));
        strip->setOverLoadReal(l == kFullScale, r == kFullScale);
        strip->setOverLeds(l > kOverLedThreshold, r > kOverLedThreshold);
        strip->setSignalLeds((signalBits >> (2 * k)) & 1, (signalBits >> (2 * k + 1)) & 1);
        const bool flags[] = {strip->meterL()->overLoadReal(), strip->meterR()->overLoadReal(), strip->overLedL(),
                              strip->overLedR(), strip->signalLedL(), strip->signalLedR()};
        for (int row = 0; row < int(std::size(flags)); ++row)
            mm->appendMeterGrFlag(WvMeterManager::KRowOverLoadL + row, flags[row]);
    }
    WvHomeScreenMeter* master = mm->homeStrip(8);
    const int l = levelWord(p, kMasterOffset);
    const int r = levelWord(p, kMasterOffset + 2);
    mm->appendMeterWord(WvMeterManager::KRowMaster, l);
    mm->appendMeterWord(WvMeterManager::KRowMaster, r);
    master->setLevels(levelWordToDb(l), levelWordToDb(r), interval);
    master->setOverLeds(l == kFullScale, r == kFullScale);
    master->setOverLoadReal(l == kFullScale, r == kFullScale);
}

// Level words from offset on as hex text rows of eight for the automatic-mixer debug view.
void addHexRows(WvMeterManager* mm, const uchar* p, int offset, int count)
{
    QString row;
    for (int i = 0; i < count; ++i) {
        row += QStringLiteral("%1 ").arg(levelWord(p, offset + 2 * i), 4, 16, QLatin1Char('0'));
        if (i % 8 == 7) {
            mm->addAutoMixerText(row);
            row.clear();
        }
    }
}

QString hexText(int value)
{
    return QString::number(value, 16);
}

void resetModuleMeters(WvMeterManager* mm)
{
    mm->resetInputMeters(0);
    mm->resetOverviewMeter(0);
    mm->resetDynMeters(0);
}

// What the block decoders of one packet share.
struct MeterPacket {
    WvMeterManager* mm;
    const QByteArray& packet;
    const uchar* p;
    qint64 interval;
    bool debugTexts;
    bool overload = false;

    // A channel, bus or monitor meter: its debug word, level and lamp; full scale counts as an overload.
    void busMeter(WvMeterData* m, int w, int row)
    {
        mm->appendMeterWord(row, w);
        m->setLevel(levelWordToDb(w), interval);
        m->setOverLoadReal(w == kFullScale);
        overload = overload || w == kFullScale;
    }

    // The two sides of a monitor bus, one word each from offset on.
    void monitorPair(WvMeterData* (WvMeterManager::*meter)(int) const, int offset)
    {
        for (int side = 0; side < 2; ++side)
            busMeter((mm->*meter)(side), levelWord(p, offset + 2 * side), WvMeterManager::KRowMainEtc);
    }
};

// Channel and bus meters, talkback, oscillator, monitor 1.
void decodeBusMeters(MeterPacket& mp)
{
    int index = 0;
    for (const MeterRun& run : kChannelRuns) {
        for (int i = 0; i < run.count; ++i, ++index)
            mp.busMeter(mp.mm->channelMeter(index), levelWord(mp.p, run.offset + 2 * i), run.firstRow + i / 8);
    }
    const int tb = levelWord(mp.p, kTalkBackOffset);
    const int osc = levelWord(mp.p, kOscillatorOffset);
    mp.mm->appendMeterWord(WvMeterManager::KRowMainEtc, tb);
    mp.mm->appendMeterWord(WvMeterManager::KRowMainEtc, osc);
    // Talkback and oscillator never count as an overload.
    mp.mm->talkBackMeter()->setLevel(levelWordToDb(tb), mp.interval);
    mp.mm->oscillatorMeter()->setLevel(levelWordToDb(osc), mp.interval);
    mp.monitorPair(&WvMeterManager::monitor, kMonitorOffset);
}

void decodeMtr(MeterPacket& mp)
{
    mp.mm->updateMtrMeters(mp.packet, kMtrOffset, 100);
}

void emitMeterTexts(MeterPacket& mp)
{
    if (mp.debugTexts)
        mp.mm->emitMeterTexts();
}

void decodeMonitor2(MeterPacket& mp)
{
    mp.monitorPair(&WvMeterManager::monitor2, kMonitor2Offset);
}

void raiseOverload(MeterPacket& mp)
{
    if (mp.overload)
        mp.mm->setOverLoadState(true);
}

// Automatic-mixer inputs, outputs and gains, and the return talkback.
void decodeAutoMixer(MeterPacket& mp)
{
    WvMeterManager* mm = mp.mm;
    mm->clearAutoMixerTexts();
    mm->addAutoMixerText(QStringLiteral("Auto Mixer"));
    const struct {
        int offset;
        WvMeterData* (WvMeterManager::*meter)(int) const;
    } runs[] = {{kAutoMixerInputOffset, &WvMeterManager::autoMixerInput},
                {kAutoMixerOutputOffset, &WvMeterManager::autoMixerOutput}};
    for (const auto& run : runs) {
        for (int i = 0; i < WvMeterManager::kAutoMixerChannels; ++i) {
            const int w = levelWord(mp.p, run.offset + 2 * i);
            WvMeterData* m = (mm->*run.meter)(i);
            m->feedLevel(levelWordToDb(w), mp.interval);
            m->setOverLoadReal(w == kFullScale);
        }
        addHexRows(mm, mp.p, run.offset, WvMeterManager::kAutoMixerChannels);
    }
    mm->updateAutoMixerGainMeters(mp.packet, kAutoMixerGainOffset);
    addHexRows(mm, mp.p, kAutoMixerGainOffset, WvMeterManager::kAutoMixerChannels);
    const int rtb = levelWord(mp.p, kReturnTalkBackOffset);
    mm->updateReturnTalkBackMeter(rtb, mp.interval);
    mm->addAutoMixerText(QStringLiteral("RTB %1 ").arg(rtb, 4, 16, QLatin1Char('0')));
}

void decodeKeyIn(MeterPacket& mp)
{
    mp.mm->updateAutoMixerKeyInIndicators(mp.packet, kKeyInOffset);
    const int bits = mp.p[kKeyInOffset] | mp.p[kKeyInOffset + 1] << 8;
    QString keyIn = QStringLiteral("AMkey-in ");
    for (int i = 0; i < 16; ++i)
        keyIn += QLatin1Char((bits >> i) & 1 ? '1' : '0');
    mp.mm->addAutoMixerText(keyIn);
}

void emitAutoMixerTexts(MeterPacket& mp)
{
    mp.mm->emitAutoMixerTexts();
}

// The steps behind the analyser, in order. A step with an end runs only when the packet
// holds every byte up to it; the debug rows go out before monitor 2 is added to them.
struct TailStep {
    int end;
    void (*run)(MeterPacket&);
};
constexpr TailStep kTailSteps[] = {
    {kMtrEnd, decodeMtr},
    {0, emitMeterTexts},
    {kMonitor2End, decodeMonitor2},
    {0, raiseOverload},
    {kAutoMixerEnd, decodeAutoMixer},
    {kKeyInEnd, decodeKeyIn},
    {kAutoMixerEnd, emitAutoMixerTexts},
};
} // namespace

void WvDataManager::decodeMeterPacket(const QByteArray& packet)
{
    const int n = int(packet.size());
    if (m_consoleProcessingOpened || n < kMinPacket || !m_meterManager)
        return;
    WvMeterManager* mm = m_meterManager;
    const auto* p = reinterpret_cast<const uchar*>(packet.constData());
    const qint64 interval = m_meterParam;

    // Analyser: flags byte, one or two channels of 31 or 61 band words.
    bool rtaPresent = false;
    bool rtaTwoChannels = false;
    int rtaBands = 31;
    if (n > kRtaFlagsOffset) {
        const quint8 rtaFlags = p[kRtaFlagsOffset];
        rtaTwoChannels = rtaFlags & 0x02;
        rtaBands = (rtaFlags & 0x04) ? 61 : 31;
        const int stride = rtaBands == 61 ? 128 : 64;
        const int end = kRtaOffset + (rtaTwoChannels ? stride : 0) + 2 * rtaBands;
        rtaPresent = (rtaFlags & 0x01) && n >= end;
    }

    mm->decrementSkipHomePackets();
    mm->rebuildMeterDebugRows();
    const quint8 flags = p[0];
    mm->setMeterText(WvMeterManager::KRowFlags,
                     QStringLiteral("flags: ") + QLatin1String((flags & 1) ? "1 " : "0 ")
                         + QLatin1String((flags & 2) ? "1 " : "0 ") + QLatin1String((flags & 4) ? "1 " : "0 ")
                         + QStringLiteral("len: ") + QString::number(n));

    // Home-screen strips and the master.
    if ((flags & 0x01) && mm->skipHomePackets() == 0)
        decodeHomeStrips(mm, p, interval);

    MeterPacket mp{mm, packet, p, interval, m_appDebugMode != 0};
    if (flags & 0x02)
        decodeBusMeters(mp);

    // The channel-edit meters of screen 0.
    if (flags & 0x04) {
        const bool editView = m_viewManager && WvViewManager::isEditView(m_viewManager->currentView(0));
        if (!editView) {
            m_lastModuleMeterChannel = -1;
        } else {
            const int kind = p[kModuleKindOffset] | p[kModuleKindOffset + 1] << 8;
            const int chid = p[kModuleChidOffset] | p[kModuleChidOffset + 1] << 8;
            if (chid != m_viewManager->currentChannelId(0)) {
                resetModuleMeters(mm);
            } else {
                if (chid != m_lastModuleMeterChannel)
                    resetModuleMeters(mm);
                m_lastModuleMeterChannel = chid;
                switch (kind) {
                case 0:
                case 2:
                case 3:
                    mm->updateChEditInputMeter(packet, kModuleRecordOffset, kind, 0, interval);
                    break;
                case 1:
                case 4:
                    mm->updateChEditDynMeter(packet, kModuleRecordOffset, kind, 0, interval);
                    break;
                case 5:
                    mm->updateChEditOverviewMeter(packet, kModuleRecordOffset, 0, interval);
                    break;
                default:
                    break;
                }
                QString row = hexText(kind) + QLatin1Char(' ') + hexText(chid) + QLatin1Char(' ');
                for (int i = 0; i < kModuleRecordSize; ++i)
                    row += QStringLiteral("%1 ").arg(p[kModuleRecordOffset + i], 2, 16, QLatin1Char('0'));
                mm->setMeterText(WvMeterManager::KRowLcd, row);
            }
        }
    }

    if (rtaPresent && m_rta && m_rta->receiver()) {
        const QList<QObject*> rtaData = m_rta->rtaData();
        m_rta->receiver()->decodeRtaBands(packet, kRtaOffset, rtaTwoChannels, rtaBands,
                                          qobject_cast<WvRtaData*>(rtaData.value(0)),
                                          qobject_cast<WvRtaData*>(rtaData.value(1)));
    }

    for (const TailStep& step : kTailSteps) {
        if (n >= step.end)
            step.run(mp);
    }
}
