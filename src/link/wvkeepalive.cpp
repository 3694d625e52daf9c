#include "wvkeepalive.h"

#include <QDebug>
#include <QTimer>

WvKeepAlive::WvKeepAlive(WvNetProcessData* processData, QObject* parent)
    : QObject(parent)
    , m_processData(processData)
{
}

WvKeepAlive::~WvKeepAlive() = default;

int WvKeepAlive::intervalFromEnvironment()
{
    if (!qEnvironmentVariableIsSet("WV_KEEP_ALIVE_INTERVAL"))
        return kDefaultIntervalMs;
    bool ok = false;
    const int value = qEnvironmentVariable("WV_KEEP_ALIVE_INTERVAL").toInt(&ok, 10);
    return ok ? value : kDefaultIntervalMs;
}

void WvKeepAlive::start()
{
    qDebug() << "void WvKeepAlive::start()";
    const int interval = intervalFromEnvironment();
    if (interval < 1)
        return;
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &WvKeepAlive::keepalive);
    }
    m_timer->start(interval);
    qDebug() << "started. interval =" << interval;
}

void WvKeepAlive::stop()
{
    qDebug() << "void WvKeepAlive::stop()";
    if (m_timer)
        m_timer->stop();
}

void WvKeepAlive::keepalive()
{
    m_toggle = !m_toggle;
}
