#include "wvrtadatamanager.h"

WvRtaDataManager::WvRtaDataManager(QObject* parent)
    : QObject(parent)
{
}

WvRtaDataManager::~WvRtaDataManager() = default;
