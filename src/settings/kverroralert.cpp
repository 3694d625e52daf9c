#include "kverroralert.h"

#include <QDebug>

#include "data/wvdatamanager.h"

KvErrorAlert::KvErrorAlert(WvDataManager* manager)
    : m_manager(manager)
{
}

KvErrorAlert::~KvErrorAlert() = default;

void KvErrorAlert::refreshAll()
{
    m_suppressed = false;
    // The GPIO error-alert levels come with the user-defined controls' GPIO model.
}

void KvErrorAlert::setPowerStatus(Status status)
{
    qDebug() << "void KvErrorAlert::setPowerStatus(Status)" << "start" << int(status);
    if (m_suppressed || !m_manager || !m_manager->isAurivoxDp() || status == m_powerStatus)
        return;
    m_powerStatus = status;
}
