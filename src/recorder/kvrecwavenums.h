#pragma once

#include <QObject>

class KvRecWavEnums : public QObject
{
    Q_OBJECT
public:
    enum RecStatus {
        RecStatus_Stop = 0,
        RecStatus_Rec = 1,
        RecStatus_Pause = 2,
        RecStatus_Transition = 3,
    };
    Q_ENUM(RecStatus)

    enum MainToSub {
        KMainToSub_apho_yoke = 0,
        KMainToSub_Stop = 1,
        KMainToSub_Play = 2,
        KMainToSub_Pause = 3,
        KMainToSub_SetCurrentFolder = 4,
        KMainToSub_Meter = 5,
    };
    Q_ENUM(MainToSub)

    enum NotifyType {
        KNotify_apho_yoke = 0,
        KNotify_RecSec = 1,
        KNotify_FileName = 2,
        KNotify_Meter = 3,
        KNotify_NumOfFiles = 4,
        KNotify_State = 5,
        KNotify_FileCountExcess = 6,
        KNotify_MediaFull = 7,
        KNotify_SDRemoved = 8,
        KNotify_BufferOverFlow = 9,
        KNotify_RecRemainSec = 10,
    };
    Q_ENUM(NotifyType)

    explicit KvRecWavEnums(QObject* parent = nullptr);
    ~KvRecWavEnums() override;
};
