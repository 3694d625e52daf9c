#include "wvmetermanager.h"

WvMeterManager::WvMeterManager(QObject* parent)
    : QObject(parent)
{
}

WvMeterManager::~WvMeterManager() = default;

void WvMeterManager::resetInputMeters(int screenId)
{
    Q_UNUSED(screenId)
}

void WvMeterManager::resetOverviewMeter(int screenId)
{
    Q_UNUSED(screenId)
}

void WvMeterManager::resetDynMeters(int screenId)
{
    Q_UNUSED(screenId)
}
