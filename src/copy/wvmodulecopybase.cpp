#include "wvmodulecopybase.h"

WvModuleCopyBase::WvModuleCopyBase(QObject* parent)
    : QObject(parent)
{
}

WvModuleCopyBase::~WvModuleCopyBase() = default;
