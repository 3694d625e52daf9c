#include "wvsnapshot.h"

WvSnapShot::WvSnapShot(QObject* parent)
    : QObject(parent)
{
}

WvSnapShot::~WvSnapShot() = default;

void WvSnapShot::set_name(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void WvSnapShot::setPreset(bool preset)
{
    if (m_preset == preset)
        return;
    m_preset = preset;
    Q_EMIT presetChanged();
}

void WvSnapShot::setEmpty(bool empty)
{
    if (m_empty == empty)
        return;
    m_empty = empty;
    Q_EMIT emptyChanged();
}
