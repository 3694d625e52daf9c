#pragma once

class WvDataManager;

// Drives the GPIO outputs assigned to the error alert (a plain object).
class KvErrorAlert
{
public:
    explicit KvErrorAlert(WvDataManager* manager);
    ~KvErrorAlert();

    KvErrorAlert(const KvErrorAlert&) = delete;
    KvErrorAlert& operator=(const KvErrorAlert&) = delete;

    // Re-evaluates every GPIO output whose function is the error alert.
    void refreshAll();

private:
    WvDataManager* m_manager;
};
