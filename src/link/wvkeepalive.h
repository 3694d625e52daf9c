#pragma once

#include <QByteArray>
#include <QObject>

class QTimer;
class WvNetProcessData;

// The frame transport's keep-alive clock: toggles a flag on every tick of
// "WV_KEEP_ALIVE_INTERVAL" ms (500 when unset or not a number, no timer
// below 1). It holds its two messages but sends nothing.
class WvKeepAlive : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 500;

    explicit WvKeepAlive(WvNetProcessData* processData, QObject* parent = nullptr);
    ~WvKeepAlive() override;

    // Null until start made one.
    QTimer* timer() const { return m_timer; }
    bool toggle() const { return m_toggle; }
    // The interval the variable gives; 0 or less means no timer.
    static int intervalFromEnvironment();

public Q_SLOTS:
    void start();
    void stop();
    void keepalive();

private:
    WvNetProcessData* m_processData;
    bool m_toggle = false;
    QTimer* m_timer = nullptr;
    const QByteArray m_messageOff{"\x01\x00", 2};
    const QByteArray m_messageOn{"\x01\x01", 2};
};
