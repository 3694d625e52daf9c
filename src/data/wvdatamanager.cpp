#include "wvdatamanager.h"

WvDataManager::WvDataManager(int, QObject* parent)
    : QObject(parent)
{
}

WvDataManager::~WvDataManager() = default;
