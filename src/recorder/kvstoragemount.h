#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "recorder/kvstoragemountinfo.h"

class KvStorageMount : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* mountInfo READ mountInfoObject CONSTANT)
public:
    explicit KvStorageMount(QObject* parent = nullptr);
    ~KvStorageMount() override;

    static constexpr int kMediaFlags = 8;
    // Flags 0-3: SD present, mounted, check running, unrecognized; 4-7 the same for USB.
    QList<bool> mediaState() const { return m_mediaState; }
    // Flags outside 0-7 are ignored.
    void setMediaState(int flag, bool on);
    bool isSdPresent() const { return m_mediaState.at(0); }
    // Where the SD card is mounted on this computer; empty while none is.
    QString sdMountPath() const { return m_sdMountPath; }
    // Where the USB medium is mounted; empty while none is (window grabs go there).
    KvStorageMountInfo* mountInfo() const { return m_mountInfo; }
    QString usbMountPoint() const { return m_mountInfo->usb_mount_point; }
    void setUsbMountPoint(const QString& path);

Q_SIGNALS:
    void changeStateSD();
    void changeStateUSB();

private:
    QList<bool> m_mediaState = QList<bool>(kMediaFlags, false);
    QString m_sdMountPath;
    KvStorageMountInfo* m_mountInfo;

    QObject* mountInfoObject() const { return m_mountInfo; }
};
