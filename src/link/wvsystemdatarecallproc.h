#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include "link/wvproc.h"

class QTimer;
class WvDataManager;

// Downloads a buffer of library chunk items to the console: request download,
// transfer-data blocks as long as the console's block length allows, then a
// transfer exit with the rest. One 30000 ms sentinel guards every wait unless
// "WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED" is on. The application constructs
// none of these; the subclasses name the kind of library and its DID groups.
class WvSystemDataRecallProc : public WvProc
{
    Q_OBJECT
public:
    static constexpr int kSentinelMs = 30000;

    WvSystemDataRecallProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvSystemDataRecallProc() override;

    virtual QString formType() const = 0;
    virtual const QSet<quint16>& didSet() const = 0;
    virtual bool acceptsDid(int group) const;
    // Appends id, length field and data as given; no pad byte.
    virtual void appendChunk(const QByteArray& id, const QByteArray& lengthField, const QByteArray& data);

    int dataFormat() const { return m_dataFormat; }
    int secondCode() const { return m_secondCode; }
    const QByteArray& buffer() const { return m_buffer; }
    QTimer* timeoutSentinel() const { return m_timeoutSentinel; }
    // Reads index 0 of every listed item group back from the console.
    void requestReadBack();

    // The recall family's copy of the switch, read once at start-up.
    static bool timeoutDisabled();
    static void setTimeoutDisabled(bool disabled);

    int start() override;
    void procResRD(quint32 blockLength) override;
    void procResTD(uchar blockSeqCounter, QByteArray& data) override;
    void procResRTE(QByteArray& data) override;

Q_SIGNALS:
    void completed(int error);

private Q_SLOTS:
    void onSentinel();
    void cleanUp();

private:
    void sendFrom(int counter);

    WvDataManager* m_manager;
    int m_dataFormat;
    int m_secondCode;
    QByteArray m_buffer;
    QTimer* m_timeoutSentinel;
    quint32 m_blockLength = 0;
    quint8 m_blockCounter = 0;
    int m_offset = 0;
    int m_lastBlockLength = 0;
    QList<QMetaObject::Connection> m_responses;
};
