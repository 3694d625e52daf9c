#pragma once

#include <QObject>
#include <QString>

// Where the storage media are mounted; the storage-media object's sub-object.
class KvStorageMountInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString usb_mount_point MEMBER usb_mount_point NOTIFY usbMountPointChanged)
public:
    explicit KvStorageMountInfo(QObject* parent = nullptr);

    // Empty while no USB medium is mounted.
    QString usb_mount_point;

Q_SIGNALS:
    void usbMountPointChanged();
};
