#pragma once

#include <QByteArray>
#include <QObject>

class WvNetDataLink;
class WvNetDataLinkOutput;

// Hands the frame link's queued data on and builds outgoing frames.
class WvNetProcessData : public QObject
{
    Q_OBJECT
public:
    WvNetProcessData(WvNetDataLink* link, WvNetDataLinkOutput* output, QObject* parent = nullptr);
    ~WvNetProcessData() override;

    // Port byte first, at most 254 bytes; refused (false) when longer.
    bool sendData(const QByteArray& data);

Q_SIGNALS:
    void newData(int ifId, QByteArray data);

public Q_SLOTS:
    void processDataArrival(int port, uint dataId);

private:
    WvNetDataLink* m_link;
    WvNetDataLinkOutput* m_output;
};
