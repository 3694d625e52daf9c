#include "kvexdanterouting.h"

KvExDanteRouting::KvExDanteRouting(QObject* parent, int mountIndex, int ch)
    : QObject(parent)
    , m_mountIndex(mountIndex)
    , m_ch(ch)
{
}

KvExDanteRouting::~KvExDanteRouting() = default;

void KvExDanteRouting::setMountIndex(int mountIndex)
{
    if (m_mountIndex == mountIndex)
        return;
    m_mountIndex = mountIndex;
    Q_EMIT mountIndexChanged();
}

void KvExDanteRouting::setCh(int ch)
{
    if (m_ch == ch)
        return;
    m_ch = ch;
    Q_EMIT chChanged();
}
