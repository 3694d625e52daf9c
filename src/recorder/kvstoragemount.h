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

Q_SIGNALS:
    void changeStateSD();
    void changeStateUSB();

private:
    QList<bool> m_mediaState = QList<bool>(kMediaFlags, false);
    QString m_sdMountPath;
};
