#pragma once

#include <QtGlobal>

class WvDataManager;

// Drives the GPIO outputs assigned to the error alert (a plain object).
class KvErrorAlert
{
public:
    // Power status of the dual-power console.
    enum Status : quint8 {
        RedError = 0, // AC and DC supply failed
        YellowAlert = 1, // one supply failed
        Normal = 2,
    };

    explicit KvErrorAlert(WvDataManager* manager);
    ~KvErrorAlert();

    KvErrorAlert(const KvErrorAlert&) = delete;
    KvErrorAlert& operator=(const KvErrorAlert&) = delete;

    // Lifts the start-up suppression and re-evaluates every GPIO output whose
    // function is the error alert.
    void refreshAll();
    // Kept only on the dual-power console, once the first refresh has run.
    void setPowerStatus(Status status);
    Status powerStatus() const { return m_powerStatus; }

private:
    WvDataManager* m_manager;
    bool m_suppressed = true;
    Status m_powerStatus = Normal;
};
