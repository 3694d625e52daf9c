#include "wvmoduleinputcopy.h"

WvModuleInputCopy::WvModuleInputCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleInputCopy::~WvModuleInputCopy() = default;
