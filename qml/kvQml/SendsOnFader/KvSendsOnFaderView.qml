import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "qrc:/qml/Common"
import "qrc:/qml/Menu/Meter"

// Sends-on-fader page: the meters of the fader layer on the console and the 26
// bus buttons. A button makes its bus the sends-on-fader bus; the page itself
// never changes the fader mode.
Rectangle {
    id: id_root
    objectName: "KKvSendsOnFaderView"
    width: 800
    height: 480
    color: "black"

    readonly property var viewModel: viewManager.getViewModel(WvViewManager.KKvSendsOnFaderView, screenId)
    property int numScreens: manager.numScreens
    property var blocks: manager.blocks
    property var blockIndexes: manager.blockIndexes
    property var meterManager: manager.meterManager
    property var meters: meterManager?.meters ?? []
    property int meterHeadroom: manager.meterHeadroomDisp
    readonly property int selectMix: manager.sendsOnFaderMix

    readonly property int m_cells: 8 * numScreens
    readonly property int m_layer: Math.floor((blockIndexes?.[0] ?? 0) / numScreens)
    readonly property int m_meter_x: numScreens === 2 ? 19 : 11

    function cellWidth(i) {
        return numScreens === 2 ? 50 : (i % 4 === 3 ? 34 : 33)
    }
    function cellModule(i) {
        return blocks?.[m_layer * numScreens + Math.floor(i / 8)]?.block?.[i % 8] ?? null
    }
    // A missing meter reads as silence.
    function meterAt(arg_index) {
        return arg_index >= 0 ? (meters[arg_index] ?? null) : null
    }
    function cellName(arg_chid) {
        if (arg_chid < 0 || arg_chid === CHANNEL.KCHID_NoAsgn)
            return ""
        const entry = moduleNameList?.[channels.type(arg_chid)]?.[channels.id(arg_chid)]
        if (!entry)
            return ""
        const name = entry.nameForMeter ?? entry.name ?? ""
        // A stage-box port name gives way to the fixed module name.
        if (manager.names?.moduleNameSelect === 2 && manager.names?.portNameSelect === 1
                && String(name).startsWith("SB #"))
            return entry.fixedName ?? name
        return name
    }

    MouseArea {
        objectName: "backArea"
        x: 750
        width: 50
        height: 50
        onClicked: changePreviousView()
    }
    Rectangle {
        width: 800
        height: 480
        color: "black"
        radius: 10
        border.width: 2
        border.color: "#343434"
    }
    Text {
        x: 51
        y: 14
        height: 27
        verticalAlignment: Text.AlignVCenter
        text: "SENDS ON FADER"
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 20
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
    }
    Image {
        x: 770
        y: 13
        width: 16
        height: 16
        source: "qrc:/kvImages/closeWhite.png"
    }
    Image {
        y: 96
        width: 800
        height: 346
        source: id_root.numScreens === 2 ? "qrc:/images/Menu/Meter/AllLayer_D16.png"
                                         : "qrc:/images/Menu/Meter/AllLayer_D24.png"
    }
    Rectangle {
        y: 146
        width: 800
        height: 296
        color: "black"
    }
    Repeater {
        model: [0, 798]
        Rectangle {
            required property int modelData
            x: modelData
            y: 96
            width: 2
            height: 346
            color: "#343434"
        }
    }
    Row {
        objectName: "meterRow"
        y: 101
        Repeater {
            model: id_root.m_cells
            Item {
                id: id_cell
                required property int index
                readonly property var wvModule: id_root.cellModule(index)
                readonly property var set: wvModule?.module ?? null
                readonly property int chid: wvModule?.chid ?? -1
                readonly property int chType: set ? set.value(DID.KDID_ChannelType) : CHANNEL.KTYPE_NoAsgn
                readonly property int meterIndex: id_root.meterManager ? id_root.meterManager.getMeterSerialIndex(chid) : -1
                readonly property var meterL: id_root.meterAt(meterIndex)
                readonly property bool stereo: !!set && set.value(DID.KDID_Link) === 1
                readonly property var meterR: stereo ? id_root.meterAt(meterIndex + 1) : null
                objectName: "meterCell" + index
                width: id_root.cellWidth(index)
                height: 45
                visible: chType !== CHANNEL.KTYPE_NoAsgn && !!set && !!set.value(DID.KDID_Visible)

                WvAllLayersMeterItem {
                    anchors.fill: parent
                    stereo: id_cell.stereo
                    referenceLevel: id_root.meterHeadroom
                    chName: id_root.cellName(id_cell.chid)
                    meterX: id_root.m_meter_x
                    meterVisible: id_cell.visible && id_cell.chType !== CHANNEL.KTYPE_DCA
                    level: id_cell.meterL?.level ?? -100
                    peakhold: id_cell.meterL?.peak ?? -100
                    overload: id_cell.meterL?.overLoad ?? false
                    overloadEmphasis: id_cell.meterL?.overLoadReal ?? false
                    level_r: id_cell.meterR?.level ?? -100
                    peakhold_r: id_cell.meterR?.peak ?? -100
                    overload_r: id_cell.meterR?.overLoad ?? false
                    overloadEmphasis_r: id_cell.meterR?.overLoadReal ?? false
                }
            }
        }
    }
    Grid {
        objectName: "mixGrid"
        x: 7
        y: 165
        columns: 8
        columnSpacing: 5
        rowSpacing: 24
        Repeater {
            model: Array.from({ length: 22 }, (_, k) => CHANNEL.KCHID_MIX01 + k)
            KvSendsOnFaderItem {
                objectName: "mixButton" + index
                m_select_mix: id_root.selectMix
                onSig_clicked: (arg_chid) => id_root.viewModel.setSendsOnFaderMix(arg_chid)
            }
        }
    }
    Row {
        objectName: "fxRow"
        x: 7
        y: 383
        spacing: 5
        Repeater {
            model: Array.from({ length: 4 }, (_, k) => CHANNEL.KCHID_FXRTN1 + k)
            KvSendsOnFaderItem {
                objectName: "fxButton" + index
                m_f_fx: true
                m_select_mix: id_root.selectMix
                onSig_clicked: (arg_chid) => id_root.viewModel.setSendsOnFaderMix(arg_chid)
            }
        }
    }
    WvErrorPopup {
        x: 44
        width: 706
        height: 40
    }
}
