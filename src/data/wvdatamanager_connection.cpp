// Connection state, the offline close request and the resume data.
#include "wvdatamanager.h"

#include "app/hooks.h"
#include "link/znetdatalink.h"

bool WvDataManager::isConsoleLinkOffline() const
{
    // Until a console link exists the application is not connected.
    return m_link == nullptr || m_link->isOffline();
}

void WvDataManager::offline_close_request(bool arg_f_save_resume_file)
{
    m_resumeSaveRequested = arg_f_save_resume_file;
    offlineCloseRequest();
}

void WvDataManager::saveResumeOnTerminate()
{
    if (isConsoleLinkOffline() && m_resumeSaveRequested)
        saveOfflineResume();
    m_resumeSaveRequested = false;
}

void WvDataManager::saveOfflineResume()
{
    // The resume file is written by the all-system-data model, which does not
    // exist yet; nothing to save until then.
}
