#include "wvallsystemdatarecallproc.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include "link/wvlocalloop.h"
#include "link/wvsessioncontrolproc.h"
#include "link/wvsystembackuprecallproc.h"
#include "link/wvsystemdatalog.h"

WvAllSystemDataRecallProc::WvAllSystemDataRecallProc(WvDataManager* manager, bool includeNetworkSettings,
                                                     QObject* parent)
    : WvProc(parent)
    , m_manager(manager)
    , m_timer(new QTimer)
    , m_loop(new QEventLoop)
    , m_inner(new WvSystemBackupRecallProc(kBackupDataFormat, kBackupCode, manager, includeNetworkSettings))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kOverallMs);
}

WvAllSystemDataRecallProc::~WvAllSystemDataRecallProc()
{
    m_timer->stop();
    m_loop->quit();
    delete m_timer;
    delete m_loop;
    delete m_inner;
}

int WvAllSystemDataRecallProc::start()
{
    qCDebug(lcAllSysDataRecall) << "virtual int WvAllSystemDataRecallProc::start()" << "ENTER";
    const int result = runInLocalLoop(this, m_inner, m_timer, m_loop, !WvSystemDataRecallProc::timeoutDisabled());
    qCDebug(lcAllSysDataRecall) << "virtual int WvAllSystemDataRecallProc::start()" << "EXIT";
    return result;
}

int WvAllSystemDataRecallProc::runSessionControl(int sessionType)
{
    WvSessionControlProc session(sessionType, m_manager);
    bool done = false;
    connect(&session, &WvSessionControlProc::completed, m_loop, [&](int) {
        done = true;
        m_loop->quit();
    });
    const int result = session.start();
    if (result == 0 && !done)
        m_loop->exec();
    return result;
}
