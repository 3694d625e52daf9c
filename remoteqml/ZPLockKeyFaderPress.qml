import QtQuick

// Lock shield without a look: swallows presses and asks for the lock message.
ZPLockKey {
    m_lock_category: 2
    m_f_shade: false
}
