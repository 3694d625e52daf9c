#include "kvportname.h"

#include "kvnames.h"

#include <QDebug>

#include "dante/kvexdantedevice.h"
#include "dante/kvexdanterouting.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "settings/kvslotsetting.h"
#include "settings/kvsyncclock.h"

namespace {
QString numbered(const char* head, int n)
{
    return QString::fromLatin1(head) + QString::number(n);
}
} // namespace

KvPortName::KvPortName(KvNames* names, const QString& userName, int port, bool input)
    : QObject(names)
    , m_names(names)
    , m_port(port)
    , m_input(input)
    , m_fixedName(input ? fixedInputName(port, false) : fixedOutputName(port, false))
    , m_fixedShortName(input ? fixedInputName(port, true) : fixedOutputName(port, true))
{
    setUserName(userName);
    connect(names, &KvNames::portNameSelectChanged, this, &KvPortName::checkName);
    updateEnable();
}

KvPortName::~KvPortName() = default;

QString KvPortName::fixedInputName(int n, bool s)
{
    if (n >= 1 && n <= 9)
        return numbered(s ? "AN " : "ANALOG ", n);
    if (n >= 10 && n <= 24)
        return numbered(s ? "AN " : "ANALOG", n);
    if (n >= 25 && n <= 28) {
        static const char* const longNames[] = {"ST IN 1L", "ST IN 1R", "ST IN 2L", "ST IN 2R"};
        static const char* const shortNames[] = {"ST 1L", "ST 1R", "ST 2L", "ST 2R"};
        return QString::fromLatin1((s ? shortNames : longNames)[n - 25]);
    }
    if (n == 29 || n == 30)
        return QString::fromLatin1(s ? "PL " : "PLAYER ") + QLatin1Char(n == 29 ? 'L' : 'R');
    if (n == 31 || n == 32)
        return QString::fromLatin1(s ? "BL " : "Bluetooth ") + QLatin1Char(n == 31 ? 'L' : 'R');
    if (n >= 33 && n <= 64)
        return numbered(s ? "US " : "USB IN", n - 32);
    if (n >= 65 && n <= 128)
        return numbered(s ? "DA " : "Dante ", n - 64);
    if (n >= 129 && n <= 192)
        return numbered(s ? "S1 " : "SLOT1 ", n - 128);
    if (n >= 193 && n <= 256)
        return numbered(s ? "S2 " : "SLOT2 ", n - 192);
    if (n == 445)
        return QString::fromLatin1(s ? "TB IN" : "Talkback");
    // Internal sources have no name of their own here.
    return QString();
}

QString KvPortName::fixedOutputName(int n, bool s)
{
    struct Range {
        int first;
        int last;
        int base;
        const char* longHead;
        const char* shortHead;
    };
    // Number shown = n - base; the long heads carry their space where the name has one.
    static const Range ranges[] = {
        {1, 64, 0, "DEBUG_C ", "DEBUG_D"},      {65, 86, 64, "DEBUG_C ", "DEBUG_D"},
        {87, 88, 86, "DEBUG_C ", "DEBUG_D"},    {89, 128, 88, "DEBUG_C ", "DEBUG_D"},
        {153, 154, 152, "DEBUG_C ", "DEBUG_D"}, {155, 156, 154, "DEBUG_C ", "DEBUG_D"},
        {161, 192, 160, "USB OUT", "US "},      {195, 258, 194, "Dante ", "DA "},
        {259, 322, 258, "SLOT1 ", "S1 "},       {323, 386, 322, "SLOT2 ", "S2 "},
        {387, 395, 386, "ANALOG ", "AN "},      {396, 402, 386, "ANALOG", "AN "},
        {403, 426, 402, "DEBUG_C ", "DEBUG_D"},
    };
    if (n == 159 || n == 160)
        return QString::fromLatin1(s ? "RE " : "RECORDER ") + QLatin1Char(n == 159 ? 'L' : 'R');
    for (const Range& r : ranges) {
        if (n >= r.first && n <= r.last)
            return numbered(s ? r.shortHead : r.longHead, n - r.base);
    }
    return QString();
}

bool KvPortName::exDanteRouting() const
{
    return !m_routing.isNull();
}

bool KvPortName::exDevice() const
{
    return !m_device.isNull();
}

bool KvPortName::nameable() const
{
    if (m_input)
        return (m_port >= 1 && m_port <= 256) || m_port == 445;
    return m_port != 0;
}

QString KvPortName::userName() const
{
    return nameable() && !m_userName.isEmpty() ? m_userName : fixedSbName();
}

QString KvPortName::userShortName() const
{
    return nameable() && !m_userName.isEmpty() ? m_userName : fixedSbShortName();
}

QString KvPortName::name() const
{
    return m_names->portNameSelect() == 1 ? fixedSbName() : userName();
}

QString KvPortName::shortName() const
{
    return m_names->portNameSelect() == 1 ? fixedSbShortName() : userShortName();
}

QString KvPortName::unitText() const
{
    return QString::number(m_unitId / 16 + 1) + QLatin1Char('-') + QString::number(m_unitId % 16 + 1);
}

QString KvPortName::fixedSbName() const
{
    if (!m_isMounted)
        return m_fixedName;
    return QStringLiteral("SB #") + unitText() + QLatin1Char(' ') + QString::number(m_sbPortNum);
}

QString KvPortName::fixedSbShortName() const
{
    if (!m_isMounted)
        return m_fixedShortName;
    return QStringLiteral("#") + unitText() + QLatin1Char(' ') + QString::number(m_sbPortNum);
}

void KvPortName::setUserName(const QString& name)
{
    if (!nameable())
        return;
    QString text = name;
    text.remove(QChar(0));
    if (text == m_userName)
        return;
    m_userName = text;
    Q_EMIT userNameChanged();
    Q_EMIT orgUserNameChanged();
    if (m_names->portNameSelect() == 0) {
        Q_EMIT nameChanged();
        Q_EMIT shortNameChanged();
    }
}

void KvPortName::checkName()
{
    if (!nameable())
        return;
    Q_EMIT nameChanged();
    Q_EMIT shortNameChanged();
}

void KvPortName::emitSignals()
{
    if (nameable()) {
        Q_EMIT nameChanged();
        Q_EMIT shortNameChanged();
    }
    Q_EMIT fixedSbNameChanged();
    Q_EMIT fixedSbShortNameChanged();
    if (nameable() && m_userName.isEmpty())
        Q_EMIT userNameChanged();
}

// 0 or 1 for option-card slot ports, -1 for every other port.
int KvPortName::slotOf() const
{
    const int n = m_port;
    if (m_input)
        return n >= 129 && n <= 192 ? 0 : n >= 193 && n <= 256 ? 1 : -1;
    return n >= 259 && n <= 322 ? 0 : n >= 323 && n <= 386 ? 1 : -1;
}

int KvPortName::kindChannel() const
{
    const int n = m_port;
    if (m_input) {
        if (n >= 65 && n <= 128)
            return n - 64;
        if (n >= 129 && n <= 256)
            return (n - 129) % 64 + 1;
        return 0;
    }
    if (n >= 195 && n <= 258)
        return n - 194;
    if (n >= 259 && n <= 386)
        return (n - 259) % 64 + 1;
    return 0;
}

bool KvPortName::at96k() const
{
    return m_sources && m_sources->internalDante && m_sources->internalDante->samplingRate();
}

void KvPortName::follow(const KvPortSources* sources)
{
    if (m_sources || !sources)
        return;
    m_sources = sources;
    const int slot = slotOf();
    const bool dantePort = m_input ? (m_port >= 65 && m_port <= 128) : (m_port >= 195 && m_port <= 258);
    if (slot >= 0 && sources->slot[slot]) {
        connect(sources->slot[slot], &KvSlotSetting::typeChanged, this, &KvPortName::updateEnable);
        connect(sources->slot[slot], &KvSlotSetting::typeChanged, this, &KvPortName::updateSbIndex);
    }
    if (slot >= 0 || dantePort) {
        if (KvSyncClock* clock = sources->syncClock) {
            connect(clock, &KvSyncClock::systemFsChanged, this, &KvPortName::updateEnable);
            connect(clock, &KvSyncClock::externalFsTblSlotChanged, this, &KvPortName::updateEnable);
        }
        if (KvInternalDante* dante = sources->internalDante) {
            connect(dante, &KvInternalDante::samplingRateChanged, this, &KvPortName::updateSbIndex);
            connect(dante, &KvInternalDante::samplingRateChanged, this, &KvPortName::updateEnable);
        }
        if (KvExternalDante* ex = sources->externalDante) {
            connect(ex, &KvExternalDante::is96kPreampCtrlOffChanged, this, &KvPortName::updateSbIndex);
            connect(ex, &KvExternalDante::isStraightRoutingChanged, this, &KvPortName::updateExDanteRouting);
            connect(ex, &KvExternalDante::mountedDeviceDanteIndexChanged, this, &KvPortName::updateDanteIndex);
        }
        connect(this, &KvPortName::isMountedChanged, this, &KvPortName::emitSignals);
        connect(this, &KvPortName::unitIdChanged, this, &KvPortName::emitSignals);
        connect(this, &KvPortName::sbPortNumChanged, this, &KvPortName::emitSignals);
    }
    updateSbIndex();
    updateEnable();
}

// A Dante card in a slot takes stage-box entries 32-63 for its first 32 channels
// while the console's own Dante runs at 96 kHz.
bool KvPortName::slotPortHoldsDanteEntry(int slot) const
{
    if (!at96k() || kindChannel() > 32)
        return false;
    auto typeOf = [this](int i) {
        KvSlotSetting* s = m_sources->slot[i];
        return s ? s->type() : KvSlotSetting::SlotType(-1);
    };
    const bool slot0Card = typeOf(0) == KvSlotSetting::XRLA64;
    if (slot == 0 ? !slot0Card : (slot0Card || typeOf(1) != KvSlotSetting::XRLA64))
        return false;
    const QList<bool> off = m_sources->externalDante ? m_sources->externalDante->is96kPreampCtrlOff() : QList<bool>();
    return !off.value((kindChannel() - 1) / 16, false);
}

void KvPortName::updateSbIndex()
{
    int index = -1;
    const int ch = kindChannel();
    const int slot = slotOf();
    if (ch > 0 && slot < 0)
        index = ch - 1;
    else if (slot >= 0 && m_sources && slotPortHoldsDanteEntry(slot))
        index = ch - 1 + 32;
    if (index == m_sbIndex)
        return;
    m_sbIndex = index;
    updateExDanteRouting();
}

void KvPortName::updateExDanteRouting()
{
    KvExDanteRouting* entry = nullptr;
    KvExternalDante* ex = m_sources ? m_sources->externalDante : nullptr;
    if (ex && m_sbIndex >= 0 && m_sbIndex <= 63) {
        const QList<QObject*> list = ex->isStraightRouting().value(m_sbIndex / 16, false)
                                         ? ex->straightRouting()
                                         : (m_input ? ex->exDanteRoutingIn() : ex->exDanteRoutingOut());
        entry = qobject_cast<KvExDanteRouting*>(list.value(m_sbIndex));
    }
    if (entry == m_routing)
        return;
    if (m_routing)
        disconnect(m_routing, nullptr, this, nullptr);
    m_routing = entry;
    if (entry) {
        connect(entry, &KvExDanteRouting::mountIndexChanged, this, &KvPortName::updateMountIndex);
        connect(entry, &KvExDanteRouting::chChanged, this, &KvPortName::updateSbPortNum);
    }
    updateMountIndex();
    updateSbPortNum();
}

void KvPortName::updateMountIndex()
{
    const int index = m_routing ? m_routing->mountIndex() : -1;
    if (index == m_mountIndex)
        return;
    m_mountIndex = index;
    updateDanteIndex();
}

void KvPortName::updateSbPortNum()
{
    const int num = m_routing ? m_routing->ch() + 1 : 0;
    if (num == m_sbPortNum)
        return;
    m_sbPortNum = num;
    Q_EMIT sbPortNumChanged();
    updateEnable();
    updateIsMounted();
}

void KvPortName::updateDanteIndex()
{
    int index = -1;
    KvExternalDante* ex = m_sources ? m_sources->externalDante : nullptr;
    if (ex && m_mountIndex >= 0) {
        bool ok = false;
        index = ex->mountedDeviceDanteIndex().value(m_mountIndex).toInt(&ok);
        // An entry outside the list counts as no device.
        if (!ok || index < 0 || index >= ex->exDanteDevice().size())
            index = -1;
    }
    if (index == m_danteIndex)
        return;
    m_danteIndex = index;
    updateExDevice();
    updateEnable();
    updateIsMounted();
}

void KvPortName::updateExDevice()
{
    KvExternalDante* ex = m_sources ? m_sources->externalDante : nullptr;
    KvExDanteDevice* device =
        ex && m_danteIndex >= 0 ? qobject_cast<KvExDanteDevice*>(ex->exDanteDevice().value(m_danteIndex)) : nullptr;
    if (device == m_device)
        return;
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
    m_device = device;
    if (device) {
        connect(device, &KvExDanteDevice::unitIdChanged, this, &KvPortName::updateUnitId);
        connect(device, &KvExDanteDevice::isVirtualChanged, this, &KvPortName::updateIsVirtual);
    }
    updateUnitId();
    updateEnable();
    updateIsMounted();
    updateIsVirtual();
}

void KvPortName::updateUnitId()
{
    // A device that has not reported its unit ID yet counts as unit 0.
    const int id = m_device ? qMax(0, m_device->unitId()) : 0;
    if (id == m_unitId)
        return;
    m_unitId = id;
    Q_EMIT unitIdChanged();
}

void KvPortName::updateEnable()
{
    bool on = true;
    const int ch = kindChannel();
    const int slot = slotOf();
    if (ch > 0 && slot < 0)
        on = ch <= (at96k() ? 32 : 64);
    else if (slot >= 0)
        on = m_sources && m_sources->slotChNum ? ch <= m_sources->slotChNum(m_input, slot) : false;
    if (on == m_enable)
        return;
    m_enable = on;
    Q_EMIT enableChanged();
    updateIsMounted();
}

void KvPortName::updateIsMounted()
{
    const bool mounted = m_enable && m_device && m_danteIndex >= 0 && m_sbPortNum != 0;
    if (mounted == m_isMounted)
        return;
    m_isMounted = mounted;
    Q_EMIT isMountedChanged();
    updateIsVirtual();
}

void KvPortName::updateIsVirtual()
{
    const bool virt = m_isMounted && m_device && m_device->isVirtual();
    if (virt == m_isVirtual)
        return;
    m_isVirtual = virt;
    Q_EMIT isVirtualChanged();
}

void KvPortName::dumpDebugMessage() const
{
    auto yes = [](bool v) { return QLatin1String(v ? "true" : "false"); };
    qDebug().noquote() << "void KvPortName::dumpDebugMessage()" << (m_input ? "IN" : "OUT") << m_port
                       << "\nname" << name() << "shortName" << shortName() << "userName" << userName()
                       << "haveUserName" << yes(haveUserName()) << "fixedName" << m_fixedName << "fixedSbName"
                       << fixedSbName() << "\nm_sbIndex" << m_sbIndex << "m_sbPortNum" << m_sbPortNum
                       << "m_mountIndex" << m_mountIndex << "m_danteIndex" << m_danteIndex << "m_enable"
                       << yes(m_enable) << "m_isMounted" << yes(m_isMounted) << "m_unitId" << unitText()
                       << "m_isVirtual" << yes(m_isVirtual);
    if (m_routing)
        qDebug().noquote() << "m_exDanteRouting" << m_routing->mountIndex() << m_routing->ch();
    else
        qDebug().noquote() << "m_exDanteRouting nullptr";
}
