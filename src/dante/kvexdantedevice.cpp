#include "kvexdantedevice.h"

#include <QDebug>

KvExDanteDevice::KvExDanteDevice(QObject* parent)
    : QObject(parent)
{
}

KvExDanteDevice::~KvExDanteDevice() = default;

void KvExDanteDevice::setGain(int channel, int gain)
{
    if (channel < 0 || channel >= m_gain.size()) {
        qDebug() << "gain invalid" << channel;
        return;
    }
    if (m_gain.at(channel) == gain)
        return;
    m_gain[channel] = gain;
    Q_EMIT gainChanged();
}
