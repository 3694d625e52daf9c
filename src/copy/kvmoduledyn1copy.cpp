#include "kvmoduledyn1copy.h"

KvModuleDyn1Copy::KvModuleDyn1Copy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

KvModuleDyn1Copy::~KvModuleDyn1Copy() = default;
