#include "kvstoragemount.h"

KvStorageMount::KvStorageMount(QObject* parent)
    : QObject(parent)
{
}

KvStorageMount::~KvStorageMount() = default;
