#include "kvsystemdata.h"

KvSystemData::KvSystemData(QObject* parent)
    : QObject(parent)
{
}

KvSystemData::~KvSystemData() = default;
