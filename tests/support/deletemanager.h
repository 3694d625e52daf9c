#pragma once

#include "data/wvdatamanager.h"

#include <QThread>

// Ends the save thread first: deleting the manager waits for queued saves.
inline void deleteManager(WvDataManager* manager)
{
    manager->fileSaveThread()->quit();
    manager->fileSaveThread()->wait();
    delete manager;
}
