#include "wvinputsource.h"

#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"

#include <cstdlib>
#include <iterator>

namespace {

struct Range {
    int first;
    int last;
    int value; // a Type for the kind table, the subtrahend for the number table
};

// The kind ranges end channel insert sends at 304 and direct outs at 392, the number
// ranges at 320 and 408; the console uses neither gap.
constexpr Range kTypeRanges[] = {
    {1, 24, WvInputSource::KTYPE_ML},
    {25, 28, WvInputSource::KTYPE_ST_IN},
    {29, 30, WvInputSource::KTYPE_MEMORY_PLAYER},
    {31, 32, WvInputSource::KTYPE_BLUETOOTH},
    {33, 64, WvInputSource::KTYPE_USB},
    {65, 128, WvInputSource::KTYPE_AOIP},
    {129, 192, WvInputSource::KTYPE_SLOT1},
    {193, 256, WvInputSource::KTYPE_SLOT2},
    {257, 304, WvInputSource::KTYPE_INSSEND_CH},
    {305, 342, WvInputSource::KTYPE_INSSEND_MIX},
    {343, 344, WvInputSource::KTYPE_INSSEND_MAIN},
    {345, 392, WvInputSource::KTYPE_DIRECT_OUT},
    {393, 430, WvInputSource::KTYPE_MIX},
    {431, 432, WvInputSource::KTYPE_MAIN},
    {433, 434, WvInputSource::KTYPE_SOLO},
    {435, 436, WvInputSource::KTYPE_MONITOR1},
    {437, 438, WvInputSource::KTYPE_MONITOR1_DIROUT},
    {439, 440, WvInputSource::KTYPE_MONITOR2},
    {441, 442, WvInputSource::KTYPE_MONITOR2_DIROUT},
    {443, 444, WvInputSource::KTYPE_TALKBACK_EXT},
    {445, 445, WvInputSource::KTYPE_TALKBACK},
    {446, 446, WvInputSource::KTYPE_TALKBACK2_EXT},
    {447, 470, WvInputSource::KTYPE_TIELINE},
};

constexpr Range kNumberRanges[] = {
    {1, 24, 0},      {25, 28, 24},    {29, 30, 28},    {31, 32, 30},    {33, 64, 32},
    {65, 128, 64},   {129, 192, 128}, {193, 256, 192}, {257, 320, 256}, {321, 342, 320},
    {343, 344, 342}, {345, 408, 344}, {409, 430, 408}, {431, 432, 430}, {433, 434, 432},
    {435, 436, 434}, {437, 438, 436}, {439, 440, 438}, {441, 442, 440}, {443, 444, 442},
    {445, 445, 444}, {446, 446, 445}, {447, 470, 446},
};

// Indexed by Type; KTYPE_TALKBACK is fixed at 445 and handled apart.
constexpr int kRouterInBase[] = {
    0,   // NONE
    0,   // ML
    24,  // ST_IN
    28,  // MEMORY_PLAYER
    32,  // USB
    64,  // AOIP
    128, // SLOT1
    192, // SLOT2
    30,  // BLUETOOTH
    256, // INSSEND_CH
    320, // INSSEND_MIX
    342, // INSSEND_MAIN
    344, // DIRECT_OUT
    408, // MIX
    430, // MAIN
    432, // SOLO
    434, // MONITOR1
    436, // MONITOR1_DIROUT
    438, // MONITOR2
    440, // MONITOR2_DIROUT
    442, // TALKBACK_EXT
    445, // TALKBACK
    445, // TALKBACK2_EXT
    446, // TIELINE
};
constexpr int kTypeCount = int(sizeof(kRouterInBase) / sizeof(kRouterInBase[0]));

constexpr int kTalkbackMic = 445;
constexpr int kPadStep = 20;
constexpr int kGainMin = 12;
constexpr int kGainMax = 66;

const Range* findRange(const Range* begin, const Range* end, int n)
{
    for (const Range* r = begin; r != end; ++r) {
        if (n >= r->first && n <= r->last)
            return r;
    }
    return nullptr;
}

int randomIn(int low, int high)
{
    return low + std::rand() % (high - low + 1);
}

// Keeps the offline console's memory in step with the compensated gain.
void writePreAmpGainToBank(quint16 index, int gain)
{
    if (g_didbank)
        g_didbank->setValueForBulk(quint32(WvDid::KDID_PreAmpGain) << 16 | index, gain);
}

} // namespace

WvInputSource::WvInputSource(QObject* parent)
    : QObject(parent)
{
    auto* set = new WvDataSet(this);
    m_data = set;
    set->setValue(WvDid::KDID_AnalogGain, 0);
    set->setValue(WvDid::KDID_PreAmpGain, 0);
    set->setValue(WvDid::KDID_PhantomSw, 0);
    set->setValue(WvDid::KDID_InstSw, 0);
    // Placeholders until the console's data arrive.
    set->setValue(WvDid::KDID_PreAmpGain, randomIn(12, 61));
    set->setValue(WvDid::KDID_PhantomSw, randomIn(0, 1));
    set->setValue(WvDid::KDID_InstSw, randomIn(0, 1));
    set->setValue(WvDid::KDID_PAD_ON_OFF, randomIn(0, 1));
    Q_EMIT dataChanged(set);
}

WvInputSource::~WvInputSource() = default;

int WvInputSource::getType(int routerIn)
{
    if (routerIn < 0)
        return KTYPE_ML;
    const Range* r = findRange(std::begin(kTypeRanges), std::end(kTypeRanges), routerIn);
    return r ? r->value : KTYPE_NONE;
}

QString WvInputSource::getTypeStr(WvInputSource::Type type)
{
    switch (type) {
    case KTYPE_ML: return QStringLiteral("ANALOG");
    case KTYPE_ST_IN: return QStringLiteral("ST IN");
    case KTYPE_MEMORY_PLAYER: return QStringLiteral("PLAYER");
    case KTYPE_USB: return QStringLiteral("USB IN");
    case KTYPE_AOIP: return QStringLiteral("Dante");
    case KTYPE_SLOT1: return QStringLiteral("SLOT1");
    case KTYPE_SLOT2: return QStringLiteral("SLOT2");
    case KTYPE_BLUETOOTH: return QStringLiteral("Bluetooth");
    case KTYPE_INSSEND_CH:
    case KTYPE_INSSEND_MIX:
    case KTYPE_INSSEND_MAIN: return QStringLiteral("INS SEND");
    case KTYPE_DIRECT_OUT: return QStringLiteral("DIRECT OUT");
    case KTYPE_MIX: return QStringLiteral("MIX");
    case KTYPE_MAIN: return QStringLiteral("MAIN");
    case KTYPE_SOLO: return QStringLiteral("SOLO");
    case KTYPE_MONITOR1: return QStringLiteral("MONITOR 1");
    case KTYPE_MONITOR1_DIROUT: return QStringLiteral("MON 1 Direct Out");
    case KTYPE_MONITOR2: return QStringLiteral("MONITOR 2");
    case KTYPE_MONITOR2_DIROUT: return QStringLiteral("MON 2 Direct Out");
    case KTYPE_TALKBACK_EXT: return QStringLiteral("TALKBACK EXT");
    case KTYPE_TALKBACK: return QStringLiteral("TALKBACK");
    case KTYPE_TALKBACK2_EXT: return QStringLiteral("RtnTB EXT");
    case KTYPE_TIELINE: return QStringLiteral("PORT TO PORT");
    case KTYPE_NONE: break;
    }
    return QString();
}

int WvInputSource::getNumber(int routerIn)
{
    if (routerIn < 0)
        return routerIn;
    if (routerIn == kTalkbackMic)
        return 1;
    const Range* r = findRange(std::begin(kNumberRanges), std::end(kNumberRanges), routerIn);
    return r ? routerIn - r->value : 0;
}

int WvInputSource::getRouterIn(WvInputSource::Type type, int number)
{
    if (type == KTYPE_TALKBACK)
        return kTalkbackMic;
    if (type <= KTYPE_NONE || type >= kTypeCount)
        return 0;
    // Unbounded number: wrap instead of overflowing.
    return int(uint(kRouterInBase[type]) + uint(number));
}

void WvInputSource::setData(QObject* data)
{
    if (m_data == data)
        return;
    m_data = data;
    Q_EMIT dataChanged(data);
}

void WvInputSource::setRouterIn(int routerIn)
{
    if (m_routerIn == routerIn)
        return;
    m_routerIn = routerIn;
    Q_EMIT routerInChanged(routerIn);
}

void WvInputSource::setInstValid(bool valid)
{
    if (m_instValid == valid)
        return;
    m_instValid = valid;
    Q_EMIT instValidChanged(valid);
}

WvDataSet* WvInputSource::dataSet() const
{
    return qobject_cast<WvDataSet*>(m_data.data());
}

void WvInputSource::assignRouterIn(int routerIn)
{
    m_routerIn = routerIn;
    WvDataSet* set = dataSet();
    if (!set)
        return;
    set->setValue(WvDid::KDID_AnalogGain, 0);

    const int n = routerIn;
    QString name;
    int kind = getType(n);
    if (n >= 1 && n <= 24) {
        set->setValue(WvDid::KDID_AnalogGain, 1);
        name = QStringLiteral("ANALOG ") + QString::number(n);
    } else if (n >= 25 && n <= 28) {
        static const char* const halves[] = {"ST IN 1L", "ST IN 1R", "ST IN 2L", "ST IN 2R"};
        name = QString::fromLatin1(halves[n - 25]);
    } else if (n == 29 || n == 30) {
        name = n == 29 ? QStringLiteral("PLAYER L") : QStringLiteral("PLAYER R");
    } else if (n == 31 || n == 32) {
        name = QStringLiteral("Bluetooth");
    } else if (n >= 33 && n <= 64) {
        name = QStringLiteral("USB ") + QString::number(n - 32);
    } else if (n >= 65 && n <= 128) {
        name = QStringLiteral("Dante ") + QString::number(n - 64);
    } else if (n >= 129 && n <= 192) {
        name = QStringLiteral("SLOT1 ") + QString::number(n - 128);
    } else if (n >= 193 && n <= 256) {
        name = QStringLiteral("SLOT2 ") + QString::number(n - 192);
    } else if (n == kTalkbackMic) {
        name = QStringLiteral("TBMic");
    } else if (n == 0) {
        kind = KTYPE_NONE;
    }
    set->setString(WvDid::KDID_InputSource, name);
    set->setValue(WvDid::KDID_InputSourceType, kind);
    set->setValue(WvDid::KDID_InputSourceNumber, getNumber(n));
}

void WvInputSource::setParam(int did, int value)
{
    WvDataSet* set = dataSet();
    if (!set)
        return;
    set->setValue(WvDid::DID(did), value);
    Q_EMIT dataChanged(set);
}

quint16 WvInputSource::preAmpBankIndex() const
{
    const int number = getNumber(m_routerIn);
    return number == 0 ? quint16(0xFFFF) : quint16(number - 1);
}

void WvInputSource::compensateGainForPad(bool oldPad, bool newPad)
{
    WvDataSet* set = dataSet();
    if (!set || oldPad == newPad)
        return;
    int gain = set->value(WvDid::KDID_PreAmpGain);
    gain += newPad ? kPadStep : -kPadStep;
    gain = qBound(kGainMin, gain, kGainMax);
    set->setValue(WvDid::KDID_PreAmpGain, gain);
    Q_EMIT dataChanged(set);
    writePreAmpGainToBank(preAmpBankIndex(), gain);
}
