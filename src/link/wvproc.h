#pragma once

#include <QByteArray>
#include <QObject>

// One multi-message exchange with the console (session control, routine
// control, download or upload, transfer-data blocks, transfer exit). A
// procedure keeps its own state between the replies and reports its end once,
// always later from the event loop: 0 success, -1 time-out or failure.
class WvProc : public QObject
{
    Q_OBJECT
public:
    explicit WvProc(QObject* parent = nullptr);
    ~WvProc() override;

public Q_SLOTS:
    // 0: started, the completion follows; anything else: nothing started.
    virtual int start() = 0;
    virtual void procResRC(char type, ushort routineId, char routineStatus);
    virtual void procResRD(quint32 blockLength);
    virtual void procResRU(quint32 blockLength, quint32 totalDataSize);
    virtual void procResTD(uchar blockSeqCounter, QByteArray& data);
    virtual void procResRTE(QByteArray& data);

    // Targets of the data manager's response signals.
    void resRC(char type, ushort routineId, char routineStatus);
    void resRD(quint32 blockLength);
    void resRU(quint32 blockLength, quint32 totalDataSize);
    void resTD(uchar blockSeqCounter, QByteArray& data);
    void resRTE(QByteArray& data);
};
