import QtQuick

// An older home-strip gate graph that draws nothing; kept for the resources.
Item {
}
