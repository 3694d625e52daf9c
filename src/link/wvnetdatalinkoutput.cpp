#include "wvnetdatalinkoutput.h"

#include <QDebug>

WvNetDataLinkOutput::WvNetDataLinkOutput(QObject* parent)
    : QObject(parent)
{
}

WvNetDataLinkOutput::~WvNetDataLinkOutput() = default;

bool WvNetDataLinkOutput::sendFrame(const QByteArray& frame)
{
    Q_EMIT send(frame);
    return true;
}

void WvNetDataLinkOutput::onStarted()
{
    connect(this, &WvNetDataLinkOutput::send, this, &WvNetDataLinkOutput::onSend,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    qDebug() << "void WvNetDataLinkOutput::onStarted()";
}

void WvNetDataLinkOutput::onSend(QByteArray frame)
{
    Q_UNUSED(frame)
}
