#pragma once

#include <QObject>

// The service identifier of a mailbox message as the packet link passes it up;
// notification packets travel with their packet type in the same field.
class WvNetMailBox
{
    Q_GADGET
public:
    enum eSID : int {
        KSessionControlRes = 0x50,
        KReadByDidRes = 0x62,
        KReadByExDidRes = 0x65,
        KRoutineControlRes = 0x71,
        KWriteAck = 0x72,
        KRequestDownloadRes = 0x74,
        KRequestUploadRes = 0x75,
        KTransferDataRes = 0x76,
        KRequestTransferExitRes = 0x77,
        KNegativeResponse = 0x7F,
        KWriteByExDid = 0x32,
        KNotifyReadResult = 0xA3,
        KNotifyRiff = 0xA4,
        KMeterData = 0xA5,
        KNotifyFirmware = 0xA6,
        KKeepAlive = 0xAF,
    };
    Q_ENUM(eSID)
};
Q_DECLARE_METATYPE(WvNetMailBox::eSID)
