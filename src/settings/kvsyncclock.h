#pragma once

#include <QObject>

class KvSyncClock : public QObject
{
    Q_OBJECT
public:
    enum AudioLockStatus {
        Unlocked = 0,
        NoSignal = 1,
        NotAudio = 2,
        NotPro = 3,
        BadCbit = 4,
        SingleCh = 5,
        Regained = 6,
        Good = 7,
    };
    Q_ENUM(AudioLockStatus)

    explicit KvSyncClock(QObject* parent = nullptr);
    ~KvSyncClock() override;
};
