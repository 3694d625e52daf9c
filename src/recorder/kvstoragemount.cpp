#include "kvstoragemount.h"

KvStorageMount::KvStorageMount(QObject* parent)
    : QObject(parent)
    , m_mountInfo(new KvStorageMountInfo(this))
{
}

void KvStorageMount::setUsbMountPoint(const QString& path)
{
    if (m_mountInfo->usb_mount_point == path)
        return;
    m_mountInfo->usb_mount_point = path;
    Q_EMIT m_mountInfo->usbMountPointChanged();
}

KvStorageMount::~KvStorageMount() = default;

void KvStorageMount::setMediaState(int flag, bool on)
{
    if (flag < 0 || flag >= m_mediaState.size() || m_mediaState.at(flag) == on)
        return;
    m_mediaState[flag] = on;
    if (flag < 4)
        Q_EMIT changeStateSD();
    else
        Q_EMIT changeStateUSB();
}
