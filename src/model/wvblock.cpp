#include "model/wvblock.h"

#include "app/printsegdebug.h"
#include "model/wvmodule.h"

WvBlock::WvBlock(QObject* parent)
    : QObject(parent)
    , m_block(kSlots, nullptr)
    , m_meters(kSlots, false)
    , m_sendsVisible(kSlots, false)
{
}

WvBlock::~WvBlock() = default;

WvModule* WvBlock::module(int n) const
{
    if (n < 0 || n >= m_block.size()) {
        printSegDebug(QStringLiteral("WvModule* WvBlock::module(int) const"), QStringLiteral("Index invalid"),
                      QString::number(n));
        return nullptr;
    }
    return qobject_cast<WvModule*>(m_block.at(n));
}

void WvBlock::setBlock(QList<QObject*> screen)
{
    if (screen == m_block)
        return;
    m_block = std::move(screen);
    if (!layerRebuilding)
        Q_EMIT blockChanged(m_block);
}

bool WvBlock::setIsEmpty(bool isEmpty)
{
    if (m_isEmpty == isEmpty)
        return false;
    m_isEmpty = isEmpty;
    Q_EMIT isEmptyChanged(isEmpty);
    return true;
}

void WvBlock::setMeters(QList<bool> meters)
{
    if (meters == m_meters)
        return;
    m_meters = std::move(meters);
    Q_EMIT metersChanged(m_meters);
}

bool WvBlock::setLayerKey(int key)
{
    if (m_layerKey == key)
        return false;
    m_layerKey = key;
    return true;
}

void WvBlock::updateBlock()
{
    if (!layerRebuilding)
        Q_EMIT blockChanged(m_block);
}

void WvBlock::setSendsVisible(int index, bool data)
{
    if (index < 0 || index >= m_sendsVisible.size() || m_sendsVisible.at(index) == data)
        return;
    m_sendsVisible[index] = data;
    Q_EMIT sendsVisibleChanged();
}
