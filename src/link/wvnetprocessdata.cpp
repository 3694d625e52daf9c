#include "wvnetprocessdata.h"

#include <QDebug>

#include "link/wvnetdatalink.h"
#include "link/wvnetdatalinkoutput.h"
#include "link/wvnetframe.h"

WvNetProcessData::WvNetProcessData(WvNetDataLink* link, WvNetDataLinkOutput* output, QObject* parent)
    : QObject(parent)
    , m_link(link)
    , m_output(output)
{
    if (m_link)
        connect(m_link, &WvNetDataLink::processDataReady, this, &WvNetProcessData::processDataArrival);
}

WvNetProcessData::~WvNetProcessData() = default;

void WvNetProcessData::processDataArrival(int port, uint dataId)
{
    QByteArray data;
    if (!m_link || !m_link->queuedData(dataId, &data))
        return;
    if (port >= WvNetFrame::kFirstMailboxPort)
        return;
    Q_EMIT newData(port, data);
    m_link->removeQueued(dataId);
}

bool WvNetProcessData::sendData(const QByteArray& data)
{
    // Longer data would overwrite the CRC bytes.
    if (data.size() > WvNetFrame::kMaxData) {
        qDebug() << "WvNetProcessData::sendData: too long" << data.size();
        return false;
    }
    QByteArray frame(WvNetFrame::kFrameSize, char(0xFF));
    frame.replace(0, int(data.size()), data);
    setFrameCrc(frame);
    return m_output && m_output->sendFrame(frame);
}
