#include "wvviewmanager.h"

WvViewManager::WvViewManager(QObject* parent)
    : QObject(parent)
{
}

WvViewManager::WvViewManager(WvDataManager* dataManager, QObject* parent)
    : QObject(parent)
    , m_dataManager(dataManager)
{
}

WvViewManager::~WvViewManager() = default;
