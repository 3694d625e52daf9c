#include "did/kvbool.h"

KvBool::KvBool(QObject* parent)
    : QObject(parent)
{
}

KvBool::KvBool(bool initial, QObject* parent)
    : QObject(parent)
    , m_value(initial)
{
}

KvBool::~KvBool() = default;
