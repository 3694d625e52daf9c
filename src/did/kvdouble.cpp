#include "did/kvdouble.h"

KvDouble::KvDouble(QObject* parent)
    : QObject(parent)
{
}

KvDouble::KvDouble(double initial, QObject* parent)
    : QObject(parent)
    , m_value(initial)
{
}

KvDouble::~KvDouble() = default;
