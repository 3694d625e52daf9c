#pragma once

#include <QList>
#include <QObject>
#include <QString>

class KvStorageMount : public QObject
{
    Q_OBJECT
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
    QString usbMountPoint() const { return m_usbMountPoint; }
    void setUsbMountPoint(const QString& path) { m_usbMountPoint = path; }

Q_SIGNALS:
    void changeStateSD();
    void changeStateUSB();

private:
    QList<bool> m_mediaState = QList<bool>(kMediaFlags, false);
    QString m_sdMountPath;
    QString m_usbMountPoint;
};
