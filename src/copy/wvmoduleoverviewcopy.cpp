#include "wvmoduleoverviewcopy.h"

WvModuleOverviewCopy::WvModuleOverviewCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleOverviewCopy::~WvModuleOverviewCopy() = default;
