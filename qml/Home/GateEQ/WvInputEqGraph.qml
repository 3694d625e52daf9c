import QtQuick

// An older canvas EQ graph that draws nothing; kept for the resources.
Canvas {
}
