#pragma once

#include <QColor>

// Stores a property value; when it changed, emits the signal and schedules a redraw.
template <typename Item, typename T, typename U>
bool kvStore(Item* item, T& field, const U& value, void (Item::*changed)())
{
    if (field == T(value))
        return false;
    field = T(value);
    (item->*changed)();
    item->update();
    return true;
}

// The same for a colour drawn at a fixed opacity: the alpha is replaced before storing.
template <typename Item>
bool kvStoreColour(Item* item, QColor& field, QColor value, float alpha, void (Item::*changed)())
{
    value.setAlphaF(alpha);
    return kvStore(item, field, value, changed);
}
