#include "wvsessioncontrolproc.h"

#include <QTimer>

#include "data/wvdatamanager.h"

WvSessionControlProc::WvSessionControlProc(int sessionType, WvDataManager* manager, QObject* parent)
    : WvProc(parent)
    , m_manager(manager)
    , m_sessionType(sessionType)
    , m_watchdog(new QTimer)
{
    m_watchdog->setSingleShot(true);
    m_watchdog->setInterval(kWatchdogMs);
    connect(m_watchdog, &QTimer::timeout, this, &WvSessionControlProc::onWatchdog);
}

WvSessionControlProc::~WvSessionControlProc()
{
    m_watchdog->stop();
    delete m_watchdog;
}

int WvSessionControlProc::start()
{
    if (!m_manager)
        return -1;
    disconnect(m_answer);
    // The session type of the answer is not compared.
    m_answer = connect(m_manager, &WvDataManager::dscResponseReceived, this,
                       [this](WvNetApplication::eSessionType type) { resRD(quint32(type)); });
    connect(this, &WvSessionControlProc::completed, this, &WvSessionControlProc::cleanUp, Qt::UniqueConnection);
    m_manager->requestSessionControl(m_sessionType);
    m_watchdog->start(kWatchdogMs);
    return 0;
}

void WvSessionControlProc::procResRD(quint32 blockLength)
{
    Q_UNUSED(blockLength)
    m_watchdog->stop();
    Q_EMIT completed(0);
}

void WvSessionControlProc::onWatchdog()
{
    Q_EMIT completed(-1);
}

void WvSessionControlProc::cleanUp()
{
    disconnect(m_answer);
}
