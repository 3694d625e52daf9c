import QtQuick
import QtQuick.Shapes

// An older vector-path graph that draws nothing; kept for the resources.
Shape {
}
