#pragma once

#include "link/wvproc.h"

class QTimer;
class WvDataManager;

// Switches the console's diagnostic session; ends with 0 on the answer and
// with -1 when the 5000 ms watchdog fires first.
class WvSessionControlProc : public WvProc
{
    Q_OBJECT
public:
    static constexpr int kWatchdogMs = 5000;

    WvSessionControlProc(int sessionType, WvDataManager* manager, QObject* parent = nullptr);
    ~WvSessionControlProc() override;

    QTimer* watchdog() const { return m_watchdog; }

    int start() override;
    void procResRD(quint32 blockLength) override;

Q_SIGNALS:
    void completed(int error);

private Q_SLOTS:
    void onWatchdog();
    void cleanUp();

private:
    WvDataManager* m_manager;
    int m_sessionType;
    QTimer* m_watchdog;
    QMetaObject::Connection m_answer;
};
