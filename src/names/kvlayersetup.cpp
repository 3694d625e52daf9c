#include "kvlayersetup.h"

KvLayerSetup::KvLayerSetup(QObject* parent)
    : QObject(parent)
{
}

KvLayerSetup::~KvLayerSetup() = default;

void KvLayerSetup::setMaster(int chid)
{
    if (m_master == chid)
        return;
    m_master = chid;
    Q_EMIT masterChanged(chid);
}

void KvLayerSetup::setKeyColor(const QList<int>& keyColor)
{
    if (m_keyColor == keyColor)
        return;
    m_keyColor = keyColor;
    Q_EMIT keyColorChanged();
}

void KvLayerSetup::setKeyColorAt(int key, int colour)
{
    if (key < 0 || key >= m_keyColor.size())
        return;
    m_keyColor[key] = colour;
    Q_EMIT keyColorChanged();
}
