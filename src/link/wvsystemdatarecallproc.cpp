#include "wvsystemdatarecallproc.h"

#include <QTimer>

#include "data/wvdatamanager.h"
#include "link/wvlibrarychunkdata2.h"
#include "link/wvsystemdatalog.h"

Q_LOGGING_CATEGORY(lcAllSysDataRecall, "allsysdatarecall", QtDebugMsg)
Q_LOGGING_CATEGORY(lcAllSysDataStore, "allsysdatastore", QtDebugMsg)

bool readSysDataTimeoutSwitch()
{
    return qEnvironmentVariable("WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED").trimmed() == QLatin1String("1");
}

namespace {
bool g_recallTimeoutDisabled = readSysDataTimeoutSwitch();
} // namespace

bool WvSystemDataRecallProc::timeoutDisabled()
{
    return g_recallTimeoutDisabled;
}

void WvSystemDataRecallProc::setTimeoutDisabled(bool disabled)
{
    g_recallTimeoutDisabled = disabled;
}

WvSystemDataRecallProc::WvSystemDataRecallProc(int dataFormat, int secondCode, WvDataManager* manager,
                                               QObject* parent)
    : WvProc(parent)
    , m_manager(manager)
    , m_dataFormat(dataFormat)
    , m_secondCode(secondCode)
    , m_timeoutSentinel(makeSysDataSentinel(this, &WvSystemDataRecallProc::onSentinel, kSentinelMs, timeoutDisabled()))
{
}

WvSystemDataRecallProc::~WvSystemDataRecallProc()
{
    m_timeoutSentinel->stop();
    delete m_timeoutSentinel;
}

bool WvSystemDataRecallProc::acceptsDid(int group) const
{
    return group >= 0 && group <= 0xFFFF && didSet().contains(quint16(group));
}

void WvSystemDataRecallProc::appendChunk(const QByteArray& id, const QByteArray& lengthField, const QByteArray& data)
{
    m_buffer.append(id).append(lengthField).append(data);
}

int WvSystemDataRecallProc::start()
{
    if (!m_manager)
        return -1;
    for (const QMetaObject::Connection& c : std::as_const(m_responses))
        disconnect(c);
    m_responses = {
        connect(m_manager, &WvDataManager::downloadResponseReceived, this, &WvProc::resRD),
        connect(m_manager, &WvDataManager::transferDataResponseReceived, this, &WvProc::resTD),
        connect(m_manager, &WvDataManager::transferExitResponseReceived, this, &WvProc::resRTE),
    };
    connect(this, &WvSystemDataRecallProc::completed, this, &WvSystemDataRecallProc::cleanUp, Qt::UniqueConnection);
    m_manager->requestDownload(m_dataFormat & 0xFF, 0, int(m_buffer.size()));
    m_timeoutSentinel->start(kSentinelMs);
    return 0;
}

void WvSystemDataRecallProc::cleanUp()
{
    m_timeoutSentinel->stop();
    for (const QMetaObject::Connection& c : std::as_const(m_responses))
        disconnect(c);
    m_responses.clear();
}

void WvSystemDataRecallProc::sendFrom(int counter)
{
    const qint64 remaining = qint64(m_buffer.size()) - m_offset;
    if (qint64(m_blockLength) > remaining) {
        m_lastBlockLength = int(qMax<qint64>(0, remaining));
        m_manager->requestTransferExit(m_buffer, m_offset, m_lastBlockLength);
    } else {
        m_lastBlockLength = int(m_blockLength);
        m_manager->requestTransferData(counter, m_buffer, m_offset, m_lastBlockLength);
    }
}

void WvSystemDataRecallProc::procResRD(quint32 blockLength)
{
    if (!m_manager)
        return;
    // A length of 0 (also what an unknown width decodes to) would send empty blocks for ever.
    if (blockLength == 0) {
        qCDebug(lcAllSysDataRecall).nospace() << "procResRD(" << qPrintable(formType()) << "): block length 0.";
        Q_EMIT completed(-1);
        return;
    }
    m_blockLength = blockLength;
    m_blockCounter = 1;
    m_offset = 0;
    sendFrom(m_blockCounter);
    m_timeoutSentinel->start(kSentinelMs);
}

void WvSystemDataRecallProc::procResTD(uchar blockSeqCounter, QByteArray& data)
{
    Q_UNUSED(data)
    if (!m_manager)
        return;
    m_timeoutSentinel->stop();
    m_offset = int(qMin<qint64>(qint64(m_offset) + m_lastBlockLength, m_buffer.size()));
    m_blockCounter = quint8(blockSeqCounter + 1);
    sendFrom(m_blockCounter);
    m_timeoutSentinel->start(kSentinelMs);
}

void WvSystemDataRecallProc::procResRTE(QByteArray& data)
{
    Q_UNUSED(data)
    m_timeoutSentinel->stop();
    Q_EMIT completed(0);
}

void WvSystemDataRecallProc::onSentinel()
{
    qCDebug(lcAllSysDataRecall).nospace() << "m_timeoutSentinel(" << qPrintable(formType()) << "): timeout.";
    Q_EMIT completed(-1);
}

void WvSystemDataRecallProc::requestReadBack()
{
    if (!m_manager)
        return;
    QList<int> ids;
    WvLibraryChunkData2 codec(m_manager);
    codec.listItemIds(m_buffer, ids);
    for (int group : std::as_const(ids))
        m_manager->requestReadDid(uint(group) << 16);
    m_manager->flushReadRequests();
}
