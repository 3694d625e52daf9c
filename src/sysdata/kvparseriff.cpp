#include "kvparseriff.h"

KvParseRiff::KvParseRiff(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

KvParseRiff::~KvParseRiff() = default;
