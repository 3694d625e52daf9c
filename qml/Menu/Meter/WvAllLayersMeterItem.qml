import QtQuick
import "qrc:/qml/Common"

// One channel's cell of the full meter pages: a meter bar (two for a stereo
// channel) 31 high and the channel's name below it.
Item {
    id: id_root
    width: 50
    height: 45

    property bool stereo: false
    property int referenceLevel: 4
    property string chName: ""
    property real level: -100
    property real peakhold: -100
    property bool overload: false
    property bool overloadEmphasis: false
    property real level_r: -100
    property real peakhold_r: -100
    property bool overload_r: false
    property bool overloadEmphasis_r: false
    property bool meterVisible: true
    property int meterX: 19

    // Headroom setting n puts the reference line n × 2 dB below full scale.
    readonly property real m_reference_db: -2 * referenceLevel

    component CellMeter: WvMeter {
        y: 0
        width: 5
        height: 31
        overloadHeight: 3
        overloadMargin: 1
        peakholdHeight: 1
        referenceLevelY: maxGaugeHeight - convertHeight(id_root.m_reference_db)
        visible: id_root.meterVisible
        function convertHeight(l) {
            return Math.round(Math.max(0, Math.min(1, (l + 60) / 60)) * maxGaugeHeight)
        }
    }

    CellMeter {
        objectName: "meterL"
        x: id_root.meterX
        level: id_root.level
        peakhold: id_root.peakhold
        overload: id_root.overload
        overloadEmphasis: id_root.overloadEmphasis
    }
    CellMeter {
        objectName: "meterR"
        x: id_root.meterX + 7
        visible: id_root.meterVisible && id_root.stereo
        level: id_root.level_r
        peakhold: id_root.peakhold_r
        overload: id_root.overload_r
        overloadEmphasis: id_root.overloadEmphasis_r
    }
    Text {
        objectName: "chName"
        y: 32
        width: id_root.width
        height: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 10
        font.family: _fontFamilyName
        text: id_root.chName === "" ? "-" : id_root.chName
    }
}
