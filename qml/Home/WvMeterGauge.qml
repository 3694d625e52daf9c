import QtQuick

// Meter scale picture of the strip that carries it, by reference level.
Image {
    objectName: "WvMeterGauge"
    width: 10
    height: 119
    source: pathFor(manager.meterPoint)

    function pathFor(point) {
        switch (point) {
        case 3: return "qrc:/images/MeterGauge_18dB"
        case 2: return "qrc:/images/MeterGauge_16dB"
        case 1: return "qrc:/images/MeterGauge_14dB"
        case 0: return "qrc:/images/MeterGauge_9dB"
        }
        return "qrc:/images/MeterGauge_20dB"
    }
}
