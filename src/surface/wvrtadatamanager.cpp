#include "wvrtadatamanager.h"

#include <QCoreApplication>
#include <QDebug>

#include "app/processobjects.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvrtadata.h"

namespace {
constexpr quint32 kRtaSelect = 0xE341;
constexpr quint32 kAppRtaSw = 0xA030;
constexpr quint32 kAppRtaSelect = 0xA031;
// Channels per type: CH, ST IN, FX RTN, MIX, MAIN, FX send, DCA, mute group.
constexpr int kChannelsOfType[8] = {40, 2, 4, 22, 1, 4, 8, 8};

quint32 didAddress(quint32 did, int index)
{
    return did << 16 | quint32(index & 0xFFFF);
}
} // namespace

WvRtaDataManager::WvRtaDataManager(int screens, QObject* parent)
    : QObject(parent)
    , m_receiver(new KvRtaReceiver(screens))
{
    for (int i = 0; i < 2 * kSlots; ++i)
        m_rtaData.append(new WvRtaData(this));
    for (int i = 0; i < 2; ++i)
        m_dummyRta.append(new WvRtaData(this));
}

WvRtaDataManager::~WvRtaDataManager()
{
    // While the application terminates the QML items may still reference the
    // receiver and the band data; they then go with the application object,
    // after the engine. Without an application object nothing can reference
    // them any more.
    QCoreApplication* app = QCoreApplication::instance();
    if (!isTerminating || !app) {
        delete m_receiver;
        return;
    }
    m_receiver->stopUpdateTimerIfActive();
    m_receiver->setParent(app);
    for (QObject* o : std::as_const(m_rtaData))
        o->setParent(app);
}

QObject* WvRtaDataManager::receiverObject() const
{
    return m_receiver;
}

QList<int> WvRtaDataManager::screenToRtaAssign() const
{
    QList<int> out;
    for (int lcd = 0; lcd < 4; ++lcd)
        out.append(int(m_rtaAssignTable.indexOf(lcd)));
    return out;
}

QPair<int, int> WvRtaDataManager::meterIndexesOf(int chid) const
{
    if (chid == kNoChannel)
        return {kNoChannel, kNoChannel};
    const int n = chid & 0xFF;
    switch (chid >> 8) {
    case 1: // ST IN
        if (n < 2)
            return {256 + 2 * n, 257 + 2 * n};
        break;
    case 2: // FX RTN
        if (n < 4)
            return {512 + 2 * n, 513 + 2 * n};
        break;
    case 4: // MAIN
        if (n == 0)
            return {1024, 1025};
        break;
    case 5: // FX send
        if (n < 4)
            return {1280 + 2 * n, 1281 + 2 * n};
        break;
    default: {
        const int link = m_console.linkValue ? m_console.linkValue(chid) : 0;
        return {chid, link != 0 ? chid + 1 : kNoChannel};
    }
    }
    return {chid, chid + 1};
}

void WvRtaDataManager::assignRtaSlot(int slot, int lcd, int chid)
{
    const QPair<int, int> index = meterIndexesOf(chid);
    m_rtaAssignTable[slot] = lcd;
    if (lcd == LcdApp)
        Q_EMIT appRtaIndexChanged(slot);
    m_rtaMeterIndexTable[2 * slot] = index.first;
    m_rtaMeterIndexTable[2 * slot + 1] = index.second;
    Q_EMIT rtaMeterIndexTableChanged(uchar(2 * slot), ushort(index.first));
    Q_EMIT rtaMeterIndexTableChanged(uchar(2 * slot + 1), ushort(index.second));
    if (m_console.sendBytes) {
        for (int side = 0; side < 2; ++side) {
            const int meter = side == 0 ? index.first : index.second;
            QByteArray value(3, '\0');
            value[0] = char(meter & 0xFF);
            value[1] = char((meter >> 8) & 0xFF);
            m_console.sendBytes(didAddress(kRtaSelect, 2 * slot + side), value);
        }
    }
    Q_EMIT screenToRtaAssignChanged();
}

bool WvRtaDataManager::startRta(int lcd, int chid)
{
    const int type = chid >> 8;
    const bool inRange = chid >= 0 && chid <= 0x7FF && kChannelsOfType[type] > 0
        && (chid & 0xFF) < kChannelsOfType[type];
    const bool linkedRight = inRange && m_console.isLinkedRight && m_console.isLinkedRight(chid);
    if (!inRange || linkedRight) {
        qDebug() << Q_FUNC_INFO << "中断" << (inRange ? "true" : "false") << (linkedRight ? "true" : "false");
        return false;
    }
    if (lcd >= EmberA && lcd <= EmberC) {
        const int next = m_lastEmber == EmberC ? EmberA : m_lastEmber + 1;
        m_rtaAssignList.removeOne(next);
        m_lastEmber = next;
        lcd = next;
    } else {
        m_rtaAssignList.removeOne(lcd);
    }
    m_rtaAssignList.append(lcd);
    if (m_rtaAssignList.size() > kSlots) {
        const int oldest = m_rtaAssignList.takeFirst();
        const int slot = int(m_rtaAssignTable.indexOf(oldest));
        if (slot >= 0)
            assignRtaSlot(slot, lcd, chid);
        setRtaSw(oldest, false);
        setRtaSw(lcd, true);
        return true;
    }
    int slot = int(m_rtaAssignTable.indexOf(lcd));
    if (slot < 0)
        slot = int(m_rtaAssignTable.indexOf(NoAssign));
    if (slot >= 0)
        assignRtaSlot(slot, lcd, chid);
    setRtaSw(lcd, true);
    return true;
}

void WvRtaDataManager::stopRta(int lcd)
{
    m_rtaAssignList.removeAll(lcd);
    if (lcd == LcdApp) {
        m_appRtaSelect = kNoChannel;
        Q_EMIT appRtaIndexChanged(-1);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_rtaAssignTable.at(slot) == lcd)
            assignRtaSlot(slot, NoAssign, kNoChannel);
    }
}

void WvRtaDataManager::setAppRtaSw(bool on)
{
    if (m_console.sendUInt8)
        m_console.sendUInt8(didAddress(kAppRtaSw, 0), on ? 1 : 0);
    m_appRTAsw = on;
    Q_EMIT appRTAswChanged();
}

void WvRtaDataManager::setAppRTAsw(bool on)
{
    m_appRTAsw = on;
    Q_EMIT appRTAswChanged();
}

void WvRtaDataManager::setAppRtaSelect(int chid)
{
    if (m_console.sendUInt16)
        m_console.sendUInt16(didAddress(kAppRtaSelect, 0), chid);
    for (int i = 0; i < 2; ++i)
        static_cast<WvRtaData*>(m_rtaData.at(i))->clearBands();
}

void WvRtaDataManager::setRtaSw(int display, bool on)
{
    Q_UNUSED(display)
    qDebug() << "RTA-ON-OFF" << Q_FUNC_INFO << (on ? "true" : "false");
    setAppRtaSw(on);
}

void WvRtaDataManager::applyAppRtaSelect(int chid)
{
    m_appRtaSelect = chid;
    if (chid != kNoChannel && m_rtaAssignList.contains(LcdApp) && startRta(LcdApp, chid))
        clearBandsOfScreen(LcdApp);
}

void WvRtaDataManager::clearBandsOfScreen(int lcd)
{
    if (lcd < 0 || lcd > 3)
        return;
    const int slot = screenToRtaAssign().at(lcd);
    if (slot < 0)
        return;
    static_cast<WvRtaData*>(m_rtaData.at(2 * slot))->clearBands();
    static_cast<WvRtaData*>(m_rtaData.at(2 * slot + 1))->clearBands();
}

void WvRtaDataManager::startReceiverTimer()
{
    QMetaObject::invokeMethod(m_receiver, &KvRtaReceiver::startTimer, Qt::QueuedConnection);
}

void WvRtaDataManager::stopReceiverTimer()
{
    QMetaObject::invokeMethod(m_receiver, &KvRtaReceiver::stopTimer, Qt::QueuedConnection);
}
