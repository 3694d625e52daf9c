#include "wvmodulefxcopy.h"

WvModuleFxCopy::WvModuleFxCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleFxCopy::~WvModuleFxCopy() = default;
