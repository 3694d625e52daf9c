#include "wvmoduleeqcopy.h"

WvModuleEqCopy::WvModuleEqCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleEqCopy::~WvModuleEqCopy() = default;
