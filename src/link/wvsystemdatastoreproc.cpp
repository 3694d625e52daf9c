#include "wvsystemdatastoreproc.h"

#include <QTimer>

#include "data/wvdatamanager.h"
#include "link/wvsystemdatalog.h"

namespace {
bool g_storeTimeoutDisabled = readSysDataTimeoutSwitch();
} // namespace

bool WvSystemDataStoreProc::timeoutDisabled()
{
    return g_storeTimeoutDisabled;
}

void WvSystemDataStoreProc::setTimeoutDisabled(bool disabled)
{
    g_storeTimeoutDisabled = disabled;
}

WvSystemDataStoreProc::WvSystemDataStoreProc(int dataFormat, int secondCode, WvDataManager* manager,
                                             QObject* parent)
    : WvProc(parent)
    , m_manager(manager)
    , m_dataFormat(dataFormat)
    , m_secondCode(secondCode)
    , m_timeoutSentinel(makeSysDataSentinel(this, &WvSystemDataStoreProc::onSentinel, kSentinelMs, timeoutDisabled()))
{
}

WvSystemDataStoreProc::~WvSystemDataStoreProc()
{
    m_timeoutSentinel->stop();
    delete m_timeoutSentinel;
}

int WvSystemDataStoreProc::start()
{
    return -1;
}

void WvSystemDataStoreProc::procResRU(quint32 blockLength, quint32 totalDataSize)
{
    m_blockLength = blockLength;
    m_totalSize = totalDataSize;
    m_blockCounter = 1;
    m_offset = 0;
    if (m_manager) {
        if (m_totalSize != 0)
            m_manager->requestTransferData(m_blockCounter, QByteArray(), 0, 0);
        else
            m_manager->requestTransferExit(QByteArray(), 0, 0);
    }
    m_timeoutSentinel->start(kSentinelMs);
}

void WvSystemDataStoreProc::procResTD(uchar blockSeqCounter, QByteArray& data)
{
    Q_UNUSED(blockSeqCounter)
    Q_UNUSED(data)
}

void WvSystemDataStoreProc::onSentinel()
{
    qCDebug(lcAllSysDataStore) << "m_timeoutSentinel: timeout.";
    Q_EMIT completed(-1);
}
