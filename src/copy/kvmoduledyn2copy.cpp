#include "kvmoduledyn2copy.h"

KvModuleDyn2Copy::KvModuleDyn2Copy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

KvModuleDyn2Copy::~KvModuleDyn2Copy() = default;
