#include "wvsnapshotrecallproc.h"

#include <QDebug>
#include <QTimer>

#include "data/wvdatamanager.h"
#include "library/wvsettings.h"

WvSnapshotRecallProc::WvSnapshotRecallProc(WvDataManager* manager, QObject* parent)
    : WvProc(parent)
    , m_completionTimer(new QTimer(this))
    , m_manager(manager)
    , m_watchdog(new QTimer(this))
{
    m_completionTimer->setSingleShot(true);
    m_watchdog->setSingleShot(true);
    connect(m_completionTimer, &QTimer::timeout, this, qOverload<>(&WvSnapshotRecallProc::complete));
    connect(m_watchdog, &QTimer::timeout, this, &WvSnapshotRecallProc::timeout);
}

WvSnapshotRecallProc::~WvSnapshotRecallProc() = default;

void WvSnapshotRecallProc::setSnapshotIndex(int index)
{
    m_snapshotIndex = index;
    m_routineId = kRoutineId;
}

void WvSnapshotRecallProc::waitForDownload()
{
    m_state = KWaitDownload;
    m_watchdog->start(kWatchdogMs);
}

int WvSnapshotRecallProc::start()
{
    if (m_state != KIdle || m_completionTimer->isActive()) {
        qDebug() << "start" << "Error. State mismatch:" << m_state;
        return -1;
    }
    WvSettings* settings = m_manager ? m_manager->settingsObject() : nullptr;
    const int result = settings ? settings->getSnapshotData(m_snapshotIndex, m_image) : -1;
    if (result != 0) {
        qDebug() << "start" << "Error. getSnapshotData failed" << m_snapshotIndex << result;
        return result;
    }
    if (m_image.isEmpty()) {
        qDebug() << "start" << "Error. Recall data is empty.";
        return -1;
    }
    m_completionTimer->start(0);
    return 0;
}

void WvSnapshotRecallProc::complete()
{
    m_state = KIdle;
    if (WvSettings* settings = m_manager ? m_manager->settingsObject() : nullptr)
        settings->setRecallSnapshotIndex(m_snapshotIndex);
    Q_EMIT complete(0);
}

void WvSnapshotRecallProc::requestRCStatus()
{
    qDebug() << "SnapshotRecall" << "requestRCStatus";
    if (m_manager)
        m_manager->requestRoutineControl(3, m_routineId);
    m_watchdog->start(kWatchdogMs);
}

void WvSnapshotRecallProc::procResRC(char type, ushort routineId, char routineStatus)
{
    qDebug() << "SnapshotRecall" << "procResRC" << int(type) << routineId << int(routineStatus);
}

void WvSnapshotRecallProc::fail()
{
    m_watchdog->stop();
    m_state = KIdle;
    Q_EMIT complete(-1);
}

void WvSnapshotRecallProc::sendNextBlock()
{
    const qint64 remaining = qint64(m_image.size()) - m_offset;
    if (remaining < qint64(m_blockLength)) {
        m_lastBlockLength = int(remaining);
        m_state = KExitSent;
        if (m_manager)
            m_manager->requestTransferExit(m_image, m_offset, m_lastBlockLength);
    } else {
        m_lastBlockLength = int(m_blockLength);
        if (m_manager)
            m_manager->requestTransferData(m_blockCounter, m_image, m_offset, m_lastBlockLength);
    }
}

void WvSnapshotRecallProc::procResRD(quint32 blockLength)
{
    if (m_state != KWaitDownload) {
        qDebug() << "procResRD" << "State mismatch:" << m_state;
        return;
    }
    // No usable block length: empty blocks would go out for ever.
    if (blockLength == 0) {
        qDebug() << "procResRD" << "Error. Block length 0.";
        fail();
        return;
    }
    m_blockLength = blockLength;
    m_blockCounter = 1;
    m_offset = 0;
    sendNextBlock();
    m_watchdog->start(kWatchdogMs);
    if (m_state != KExitSent)
        m_state = KSending;
}

void WvSnapshotRecallProc::procResTD(uchar blockSeqCounter, QByteArray& data)
{
    Q_UNUSED(blockSeqCounter)
    Q_UNUSED(data)
    if (m_state != KSending) {
        qDebug() << "procResTD" << "State mismatch:" << m_state;
        return;
    }
    ++m_blockCounter;
    m_offset += m_lastBlockLength;
    sendNextBlock();
    m_watchdog->start(kWatchdogMs);
}

void WvSnapshotRecallProc::procResRTE(QByteArray& data)
{
    Q_UNUSED(data)
    if (m_state != KExitSent) {
        qDebug() << "virtual void WvSnapshotRecallProc::procResRTE(QByteArray&)" << "State mismatch:" << m_state;
        return;
    }
    m_watchdog->stop();
    if (WvSettings* settings = m_manager ? m_manager->settingsObject() : nullptr)
        settings->setRecallSnapshotIndex(m_snapshotIndex);
    m_state = KIdle;
    Q_EMIT complete(0);
}

void WvSnapshotRecallProc::timeout()
{
    qDebug().noquote() << "timeout" << "\33[41mError. Time out SnapshotRecallProc.\33[m" << m_state;
    m_state = KIdle;
    if (m_manager)
        m_manager->application().dumpDebugMessage(false);
    Q_EMIT complete(-1);
}

void WvSnapshotRecallProc::mailBoxDataArrival(int mailBoxNo, QByteArray data, WvNetMailBox::eSID sid)
{
    Q_UNUSED(mailBoxNo)
    const auto at = [&data](int i) { return quint32(quint8(data[i])); };
    switch (int(sid)) {
    case 0x71:
        if (data.size() < 4) {
            qDebug() << "SnapshotRecall" << "short routine-control answer" << data.size();
            return;
        }
        resRC(char(data[0]), ushort(at(1) << 8 | at(2)), char(data[3]));
        return;
    case 0x74: {
        if (data.isEmpty()) {
            qDebug() << "SnapshotRecall" << "short download answer" << data.size();
            return;
        }
        const int width = int(at(0) >> 4);
        quint32 length = 0;
        if (width == 1 || width == 2 || width == 4) {
            if (data.size() < 1 + width) {
                qDebug() << "SnapshotRecall" << "short download answer" << data.size();
                return;
            }
            for (int i = 1; i <= width; ++i)
                length = length << 8 | at(i);
        }
        resRD(length);
        return;
    }
    case 0x76: {
        if (data.isEmpty()) {
            qDebug() << "SnapshotRecall" << "short transfer-data answer" << data.size();
            return;
        }
        QByteArray rest = data.mid(1);
        resTD(uchar(data[0]), rest);
        return;
    }
    case 0x77:
        resRTE(data);
        return;
    default:
        return;
    }
}

void WvSnapshotRecallProc::requestReadBack()
{
    if (!m_manager)
        return;
    for (int group : std::as_const(m_readBack))
        m_manager->requestReadDid(uint(group) << 16);
    m_manager->flushReadRequests();
}
