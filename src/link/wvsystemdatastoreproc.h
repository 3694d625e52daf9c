#pragma once

#include "link/wvproc.h"

class QTimer;
class WvDataManager;

// Uploads system data from the console. Its start does nothing (-1); the
// upload answer starts the first transfer-data request.
class WvSystemDataStoreProc : public WvProc
{
    Q_OBJECT
public:
    static constexpr int kSentinelMs = 30000;

    WvSystemDataStoreProc(int dataFormat, int secondCode, WvDataManager* manager, QObject* parent = nullptr);
    ~WvSystemDataStoreProc() override;

    int dataFormat() const { return m_dataFormat; }
    QTimer* timeoutSentinel() const { return m_timeoutSentinel; }

    // The store family's copy of the switch, read once at start-up.
    static bool timeoutDisabled();
    static void setTimeoutDisabled(bool disabled);

    int start() override;
    void procResRU(quint32 blockLength, quint32 totalDataSize) override;
    void procResTD(uchar blockSeqCounter, QByteArray& data) override;

Q_SIGNALS:
    void completed(int error);

private Q_SLOTS:
    void onSentinel();

private:
    WvDataManager* m_manager;
    int m_dataFormat;
    int m_secondCode;
    QTimer* m_timeoutSentinel;
    quint32 m_blockLength = 0;
    quint32 m_totalSize = 0;
    quint8 m_blockCounter = 0;
    int m_offset = 0;
};
