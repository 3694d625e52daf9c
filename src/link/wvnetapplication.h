#pragma once

#include <QByteArray>
#include <QObject>

#include "link/wvnetmailbox.h"

class ZNetDataLink;

// The mailbox service layer between the data manager and the packet link:
// builds the service messages (reads batched, writes with their value bytes)
// and sorts every inbound message by its service byte.
class WvNetApplication : public QObject
{
    Q_OBJECT
public:
    enum eSID : int {
        KDiagnosticSessionControl = 0x10,
        KReadDataByIdentifier = 0x22,
        KReadDataByExIdentifier = 0x25,
        KWriteDataByIdentifier = 0x2E,
        KRoutineControl = 0x31,
        KWriteDataByExIdentifier = 0x32,
        KRequestDownload = 0x34,
        KRequestUpload = 0x35,
        KTransferData = 0x36,
        KRequestTransferExit = 0x37,
        KDiagnosticSessionControlRes = 0x50,
        KReadDataByIdentifierRes = 0x62,
        KReadDataByExIdentifierRes = 0x65,
        KRoutineControlRes = 0x71,
        KWriteDataByExIdentifierRes = 0x72,
        KRequestDownloadRes = 0x74,
        KRequestUploadRes = 0x75,
        KTransferDataRes = 0x76,
        KRequestTransferExitRes = 0x77,
        KNegativeResponse = 0x7F,
    };
    Q_ENUM(eSID)
    enum eNRC : int {
        KGeneralReject = 0x10,
        KServiceNotSupported = 0x11,
        KConditionsNotCorrect = 0x22,
        KRequestOutOfRange = 0x31,
        KBusyRepeatRequest = 0x21,
    };
    Q_ENUM(eNRC)
    enum eSessionType : int {
        KDefaultSession = 0x01,
        KProgrammingSession = 0x02,
        KExtendedSession = 0x03,
    };
    Q_ENUM(eSessionType)
    typedef quint32 uDid;

    // A 0x25 batch is sent before it would grow past this many bytes.
    static constexpr int kReadBatchLimit = 77;
    // Every 16th read request sends the batches.
    static constexpr int kReadsPerBatch = 16;

    explicit WvNetApplication(QObject* parent = nullptr);
    ~WvNetApplication() override;

    ZNetDataLink* link() const { return m_link; }
    void stop();

    int requestEXWDBI(uDid did, const QByteArray& value, quint8 flag = 0);
    int requestEXWDBIInt8(uDid did, int value, quint8 flag = 0);
    int requestEXWDBIUInt8(uDid did, int value, quint8 flag = 0);
    int requestEXWDBIInt16(uDid did, int value, quint8 flag = 0);
    int requestEXWDBIInt32(uDid did, int value, quint8 flag = 0);
    int requestEXWDBIUInt32(uDid did, uint value, quint8 flag = 0);
    int requestEXWDBIFloat(uDid did, double value, quint8 flag = 0);
    int requestEXWDBIRecords(const QByteArray& records);
    static QByteArray makeDidMessage(int service, uDid did, const QByteArray* value);

    int requestEXRDBI(uDid did);
    int flushReadRequests();
    int requestSessionControl(int type);
    int requestRoutineControl(int controlType, int routineId);
    int requestDownload(int dataFormat, uint address, uint size);
    int requestUpload(int dataFormat, uint address, uint size);
    int requestTransferData(int counter, const QByteArray& data, int start, int count);
    int requestTransferExit(const QByteArray& data, int start, int count);
    int sendWriteConfirmation(uDid did, bool toMailbox1);

    // Empty hooks kept for their callers.
    void debugEraseNextAck() {}
    void debugChangeToIdleMailboxMaster() {}

    // The process-wide switch and counter (tests reset the counter).
    static bool autoSubmitEnabled();
    static void setAutoSubmitEnabled(bool on);
    static int readRequestCount();
    static void resetReadRequestCount();

    Q_INVOKABLE void dumpDebugMessage(bool logFlag = false);

Q_SIGNALS:
    void newData(QByteArray& data, WvNetApplication::eSID sid);
    void negativeResponse(WvNetApplication::eSID sid, WvNetApplication::eNRC nrc);
    void response(WvNetApplication::eSID sid, WvNetApplication::uDid did);
    void processingDataP1(QByteArray& data);
    void processingDataP2(QByteArray& data);
    void processingDataP3(QByteArray& data);
    void processingDataLcd(QByteArray& data);
    void routineControlRes(QByteArray& data);
    void requestDownloadRes(QByteArray& data);
    void requestUploadRes(QByteArray& data);
    void transferDataRes(QByteArray& data);
    void requestTransferExitRes(QByteArray& data);
    void dscResponseReceived(QByteArray& data);
    void sendToMB0(QByteArray data);
    void sendToMB1(QByteArray data);
    void startRtosAlive();
    void setRtosAliveInterval(int interval);

public Q_SLOTS:
    void mailBoxDataArrival(int mailBoxNo, QByteArray data, WvNetMailBox::eSID sid);
    void processDataArrival(int ifId, QByteArray data);
    void errorOnLower(int err);
    void outputThreadStopped();

private:
    void sendBatch(QByteArray& batch, char service);
    void send(const QByteArray& message);

    QByteArray m_readBatch16;
    QByteArray m_readBatch32;
    ZNetDataLink* m_link = nullptr;
};
