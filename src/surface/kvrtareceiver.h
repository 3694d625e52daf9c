#pragma once

#include <QObject>

class QTimer;

// Receives the analyser band data of the console.
class KvRtaReceiver : public QObject
{
    Q_OBJECT
public:
    explicit KvRtaReceiver(QObject* parent = nullptr);
    ~KvRtaReceiver() override;

    void stopUpdateTimerIfActive();
    bool isUpdateTimerActive() const;

private:
    QTimer* m_updateTimer;
};
