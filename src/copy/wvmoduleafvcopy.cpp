#include "wvmoduleafvcopy.h"

WvModuleAfvCopy::WvModuleAfvCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleAfvCopy::~WvModuleAfvCopy() = default;
