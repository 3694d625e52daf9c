#include "wvsnapshotstoreproc.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "library/wvsettings.h"
#include "sim/zhardsim.h"

WvSnapshotStoreProc::WvSnapshotStoreProc(WvDataManager* manager, QObject* parent)
    : WvProc(parent)
    , m_manager(manager)
    , m_completionTimer(new QTimer(this))
    , m_watchdog(new QTimer(this))
{
    m_completionTimer->setSingleShot(true);
    m_watchdog->setSingleShot(true);
    connect(m_completionTimer, &QTimer::timeout, this, &WvSnapshotStoreProc::completed);
    connect(m_watchdog, &QTimer::timeout, this, &WvSnapshotStoreProc::timeout);
    if (m_manager) {
        connect(m_manager, &WvDataManager::uploadResponseReceived, this, &WvProc::resRU);
        connect(m_manager, &WvDataManager::transferDataResponseReceived, this, &WvProc::resTD);
        connect(m_manager, &WvDataManager::transferExitResponseReceived, this, &WvProc::resRTE);
    }
}

WvSnapshotStoreProc::~WvSnapshotStoreProc() = default;

void WvSnapshotStoreProc::waitForUpload()
{
    m_state = KWaitUpload;
    m_watchdog->start(kWatchdogMs);
}

int WvSnapshotStoreProc::start()
{
    qDebug() << "SnapshotStore" << "virtual int WvSnapshotStoreProc::start()" << QDateTime::currentMSecsSinceEpoch();
    // A pending completion counts as running: a second start would report
    // two stores that complete once.
    if (m_state != KIdle || m_completionTimer->isActive()) {
        qDebug() << "virtual int WvSnapshotStoreProc::start()" << "Error. State mismatch:" << m_state;
        return -1;
    }
    m_completionTimer->start(0);
    return 0;
}

void WvSnapshotStoreProc::completed()
{
    m_state = KFinishing;
    QByteArray none;
    procResRTE(none);
}

int WvSnapshotStoreProc::saveImage()
{
    WvSettings* settings = m_manager ? m_manager->settingsObject() : nullptr;
    if (!settings) {
        qDebug() << "SnapshotStore" << "Error. No snapshot manager.";
        return -1;
    }
    // A stored entry reports 1 (file made) or 0; only a refusal is an error here.
    const int saved = settings->saveSnapshotData(m_snapshotIndex, m_image);
    return saved < 0 ? saved : 0;
}

void WvSnapshotStoreProc::procResRTE(QByteArray& data)
{
    Q_UNUSED(data)
    qDebug() << "SnapshotStore" << "virtual void WvSnapshotStoreProc::procResRTE(QByteArray&)";
    if (m_state != KFinishing) {
        qDebug() << "virtual void WvSnapshotStoreProc::procResRTE(QByteArray&)" << "Error. State mismatch:"
                 << m_state;
        return;
    }
    const bool model24 = m_manager && m_manager->numScreens() == 3;
    if (ZHardSim* sim = g_hardsim.data())
        sim->makeSnapshotRiff(model24 ? 1 : 0, m_image);
    int result;
    // Nothing built (no simulator, no template): saving it would empty the slot.
    if (m_image.isEmpty()) {
        qDebug() << "SnapshotStore" << "Error. Snapshot image is empty.";
        result = -1;
    } else {
        result = saveImage();
    }
    m_watchdog->stop();
    m_state = KIdle;
    Q_EMIT complete(result);
}

void WvSnapshotStoreProc::requestNextBlock()
{
    if (m_manager)
        m_manager->requestTransferData(m_expectedCounter, QByteArray(), 0, 0);
    m_watchdog->start(kWatchdogMs);
}

void WvSnapshotStoreProc::procResRU(quint32 blockLength, quint32 totalDataSize)
{
    qDebug() << "SnapshotStore" << "virtual void WvSnapshotStoreProc::procResRU(quint32, quint32)" << blockLength
             << totalDataSize;
    if (m_state != KWaitUpload) {
        qDebug() << "procResRU" << "Error. State mismatch:" << m_state;
        return;
    }
    m_expectedCounter = 1;
    m_blockLength = blockLength;
    m_totalSize = totalDataSize;
    m_image.clear();
    m_state = KReceiving;
    requestNextBlock();
}

void WvSnapshotStoreProc::procResTD(uchar blockSeqCounter, QByteArray& data)
{
    if (m_state != KReceiving) {
        qDebug() << "procResTD" << "Error. State mismatch:" << m_state;
        return;
    }
    if (blockSeqCounter == m_expectedCounter) {
        m_image.append(data);
        if (quint32(m_image.size()) >= m_totalSize) {
            const int result = saveImage();
            m_watchdog->stop();
            m_state = KIdle;
            Q_EMIT complete(result);
            return;
        }
        ++m_expectedCounter; // wraps 255 -> 0
    } else {
        qDebug() << "procResTD" << "Retry transfer data." << int(m_expectedCounter) << int(blockSeqCounter);
    }
    requestNextBlock();
}

void WvSnapshotStoreProc::timeout()
{
    qDebug().noquote() << "void WvSnapshotStoreProc::timeout()" << "\33[41mError. Time out SnapshotStore.\33[m";
    if (m_manager)
        m_manager->application().dumpDebugMessage(false);
    Q_EMIT complete(-1);
}
