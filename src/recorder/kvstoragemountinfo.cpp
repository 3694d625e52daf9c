#include "kvstoragemountinfo.h"

KvStorageMountInfo::KvStorageMountInfo(QObject* parent)
    : QObject(parent)
{
}
