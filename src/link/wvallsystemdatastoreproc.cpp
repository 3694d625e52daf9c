#include "wvallsystemdatastoreproc.h"

#include <QEventLoop>
#include <QTimer>

#include "link/wvlocalloop.h"
#include "link/wvsystembackupstoreproc.h"

WvAllSystemDataStoreProc::WvAllSystemDataStoreProc(WvDataManager* manager, QObject* parent)
    : WvProc(parent)
    , m_manager(manager)
    , m_timer(new QTimer)
    , m_loop(new QEventLoop)
    , m_inner(new WvSystemBackupStoreProc(kBackupDataFormat, kBackupCode, manager))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kOverallMs);
}

WvAllSystemDataStoreProc::~WvAllSystemDataStoreProc()
{
    m_timer->stop();
    m_loop->quit();
    delete m_timer;
    delete m_loop;
    delete m_inner;
}

int WvAllSystemDataStoreProc::start()
{
    return runInLocalLoop(this, m_inner, m_timer, m_loop, !WvSystemDataStoreProc::timeoutDisabled());
}
