#pragma once

#include <QObject>

class KvSlotSetting : public QObject
{
    Q_OBJECT
public:
    // Option-card type in a slot.
    enum SlotType {
        None = 0,
        XRKE64C = 1,
        reserved = 2,
        XRKE64F = 3,
        XRLA64 = 4,
        XRJB16 = 5,
        XRGH16Q = 6,
        XRWT32 = 7,
        XRVN21 = 8,
        UNKNOWN = 9,
    };
    Q_ENUM(SlotType)

    explicit KvSlotSetting(QObject* parent = nullptr);
    ~KvSlotSetting() override;
};
