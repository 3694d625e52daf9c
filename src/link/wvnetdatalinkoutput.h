#pragma once

#include <QByteArray>
#include <QObject>

// The frame output of the CRC-16 transport. No socket or device is attached:
// a frame handed to it goes nowhere.
class WvNetDataLinkOutput : public QObject
{
    Q_OBJECT
public:
    explicit WvNetDataLinkOutput(QObject* parent = nullptr);
    ~WvNetDataLinkOutput() override;

    bool sendFrame(const QByteArray& frame);

Q_SIGNALS:
    void send(QByteArray frame);

public Q_SLOTS:
    void onStarted();
    void onSend(QByteArray frame);
};
