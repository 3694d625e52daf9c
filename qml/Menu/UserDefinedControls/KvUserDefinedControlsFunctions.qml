import QtQuick

// Texts of user-key, foot-switch and GPIO assignments for the screens.
QtObject {
}
