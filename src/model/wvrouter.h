#pragma once

#include <QObject>

class WvRouter : public QObject
{
    Q_OBJECT
public:
    enum OutputType {
        KOUT_TYPE_USB = 0,
        KOUT_TYPE_AOIP = 1,
        KOUT_TYPE_SLOT1 = 2,
        KOUT_TYPE_SLOT2 = 3,
        KOUT_TYPE_ANAOUT = 4,
        KOUT_TYPE_INSRTN_CH = 5,
        KOUT_TYPE_INSRTN_MIX = 6,
        KOUT_TYPE_INSRTN_MAIN = 7,
        KOUT_TYPE_CH_INP = 8,
        KOUT_TYPE_STIN1LR_IN = 9,
        KOUT_TYPE_STIN2LR_IN = 10,
        KOUT_TYPE_TIELINE = 11,
        KOUT_TYPE_RECORDER = 12,
        KOUT_TYPE_NONE = 13,
    };
    Q_ENUM(OutputType)

    explicit WvRouter(QObject* parent = nullptr);
    ~WvRouter() override;
};
