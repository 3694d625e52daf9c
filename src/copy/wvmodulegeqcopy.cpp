#include "wvmodulegeqcopy.h"

WvModuleGeqCopy::WvModuleGeqCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleGeqCopy::~WvModuleGeqCopy() = default;
