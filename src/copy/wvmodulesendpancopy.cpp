#include "wvmodulesendpancopy.h"

WvModuleSendPanCopy::WvModuleSendPanCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleSendPanCopy::~WvModuleSendPanCopy() = default;
