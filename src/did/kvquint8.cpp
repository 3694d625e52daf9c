#include "did/kvquint8.h"

KvQuint8::KvQuint8(QObject* parent)
    : QObject(parent)
{
}

KvQuint8::KvQuint8(quint8 initial, QObject* parent)
    : QObject(parent)
    , m_value(initial)
{
}

KvQuint8::~KvQuint8() = default;
