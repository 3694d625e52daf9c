#pragma once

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
