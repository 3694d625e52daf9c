#include "kverroralert.h"

KvErrorAlert::KvErrorAlert(WvDataManager* manager)
    : m_manager(manager)
{
}

KvErrorAlert::~KvErrorAlert() = default;

void KvErrorAlert::refreshAll()
{
    // The GPIO error-alert levels come with the user-defined controls' GPIO model.
}
