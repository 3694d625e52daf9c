#include "wvsnapshot.h"

#include "data/didreadings.h"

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

void WvSnapShot::setNumber(int number)
{
    if (m_number == number)
        return;
    m_number = number;
    Q_EMIT numberChanged();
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

void WvSnapShot::setComment(const QString& comment)
{
    if (m_comment == comment)
        return;
    m_comment = comment;
    Q_EMIT commentChanged();
}

void WvSnapShot::setAttribute(const QString& attribute)
{
    if (m_attribute == attribute)
        return;
    m_attribute = attribute;
    Q_EMIT attributeChanged();
}

void WvSnapShot::setLock(bool lock)
{
    if (m_lock == lock)
        return;
    m_lock = lock;
    Q_EMIT lockChanged();
}

void WvSnapShot::setFuture(bool future)
{
    if (m_future == future)
        return;
    m_future = future;
    Q_EMIT futureChanged();
}

void WvSnapShot::updatePreset(bool preset)
{
    m_preset = preset;
    Q_EMIT presetChanged();
}

bool WvSnapShot::readRecord(const uint8_t* record, int size)
{
    if (!record || size < kRecordSize)
        return false;
    setLock(record[0] & 1);
    setEmpty(record[1] & 1);
    updatePreset(record[2] & 1);
    setFuture(record[2] & 2);
    set_name(DidReading::latin1Text(record + 3, 16));
    setComment(DidReading::latin1Text(record + 19, 32));
    setAttribute(DidReading::latin1Text(record + 51, 16));
    return true;
}
