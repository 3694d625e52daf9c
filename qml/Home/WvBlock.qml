import QtQuick
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/wvutils.js" as Utils

// The row of eight strips of one block.
Item {
    id: id_block
    objectName: "homeBlock"
    width: 800
    height: 480

    property var payload: null
    property int screen: 0
    property int blockIndex: 0
    property bool showSelectWindowButtons: false
    readonly property int selectedIndexIn4XView: Utils.sends4xfromall(manager.sendsIndexes, manager.selectedIndexAll)
    readonly property var sendsIndexes: manager.sendsIndexes
    readonly property var bussFixed: manager.bussFixed

    readonly property var m_modules: payload ? payload.block : []
    readonly property int m_firstSends: payload ? payload.sendsVisible.indexOf(true) : -1

    Repeater {
        objectName: "homeStrips"
        model: id_block.m_modules.length
        Item {
            id: id_entry
            objectName: "homeStrip" + index
            x: 100 * index
            width: 100
            height: 480
            smooth: false

            readonly property var m_module: id_block.m_modules[index] ?? null
            readonly property var m_set: m_module ? m_module.module : null
            readonly property int chtype: m_set ? m_set.value(DID.KDID_ChannelType) : CHANNEL.KTYPE_NoAsgn
            readonly property bool isEmpty: chtype === CHANNEL.KTYPE_NoAsgn || !m_set
                                            || m_set.value(DID.KDID_Visible) === 0
            readonly property bool m_gauge: id_block.payload ? id_block.payload.meters[index] === true : false

            function updateSendsVisible() {
                if (id_block.payload)
                    id_block.payload.setSendsVisible(index, isEmpty ? false : chtype !== CHANNEL.KTYPE_DCA)
            }
            onIsEmptyChanged: updateSendsVisible()
            onChtypeChanged: updateSendsVisible()
            Component.onCompleted: updateSendsVisible()

            Image {
                x: 2
                y: 0
                source: "qrc:/images/EmptyBack.png"
            }
            WvModule {
                objectName: "homeModule"
                payload: id_entry.m_module
                idx: index
                screen: id_block.screen
                chid: id_entry.m_set ? id_entry.m_set.value(DID.KDID_ChannelId) : 0
                chtype: id_entry.chtype
                gauge: id_entry.m_gauge
                showSelectWindowButtons: id_block.showSelectWindowButtons
                selectedIndexIn4XView: id_block.selectedIndexIn4XView
                sendsIndexes: id_block.sendsIndexes
                bussFixed: id_block.bussFixed
                visible: !id_entry.isEmpty || id_entry.m_gauge
            }
        }
    }

    // Which all-sends rows hold which buses, over the first strip with sends.
    Repeater {
        model: [["MIX", 77], ["FX", 300], ["MAIN", 354]]
        Text {
            objectName: "homeAllSendsLabel" + modelData[0]
            x: 4 + 100 * id_block.m_firstSends
            y: modelData[1]
            visible: manager.showSendAll && x >= 0
            color: "#DEDEDE"
            font.pixelSize: 12
            text: modelData[0]
        }
    }
}
