import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvDataManager 1.0
import WvViewManager 1.0

// Middle of a DCA strip: the modules assigned to the DCA, a fill that repeats
// the home selection, and a tap that opens the DCA assignment.
Item {
    id: id_root
    objectName: "WvDca"
    y: 74
    width: 100
    height: 369

    property var payload: null
    property int idx: 0
    property int screen: 0
    property bool vis: false
    property int chid: 0
    property int chtype: CHANNEL.KTYPE_DCA
    property bool gauge: false
    property bool showSelectWindowButtons: false
    property int revision: 0

    readonly property var m_dca: manager.dca?.[chid] ?? null
    readonly property int rowLimit: showSelectWindowButtons && (idx === 0 || idx === 7) ? 20 : 24

    // Label of a channel id: kind, number, the right half of a linked pair, ": ".
    function moduleLabel(chidFull, linked) {
        var type = chidFull >> 8
        var i = chidFull & 0xff
        if (type === CHANNEL.KTYPE_MainLR)
            return "MAIN L/R: "
        var kinds = ["CH", "ST", "FX", "MIX"]
        var head = type === CHANNEL.KTYPE_DCA ? "DCA" : (kinds[type] ?? "")
        return head + (i + 1) + (linked ? "-" + (i + 2) : "") + ": "
    }
    function rebuild() {
        id_model.clear()
        var list = m_dca ? m_dca.list() : []
        for (var k = 0; k < list.length; ++k) {
            var n = list[k]
            var m = manager.getModule(n)
            if (!m)
                continue
            if (id_model.count >= rowLimit) {
                id_model.set(id_model.count - 1, { label: "", member: -1, more: true })
                return
            }
            var type = n >> 8
            if (type === CHANNEL.KTYPE_CH || type === CHANNEL.KTYPE_MIX) {
                if (manager.isLinkedLFromChid(n))
                    id_model.append({ label: moduleLabel(n, true), member: n, more: false })
                else if (!manager.isLinkedRFromChid(n))
                    id_model.append({ label: moduleLabel(n, false), member: n, more: false })
            } else {
                id_model.append({ label: moduleLabel(n, false), member: n, more: false })
            }
        }
    }
    onM_dcaChanged: rebuild()
    onRowLimitChanged: rebuild()
    Component.onCompleted: rebuild()
    Connections {
        target: manager
        function onDcaChanged() { id_root.rebuild() }
    }

    ListModel { id: id_model }

    // ---- selection fill over the band of the white frame
    Rectangle {
        objectName: "dcaSelectionFill"
        readonly property int section: manager.selectedSection
        readonly property var link: manager.link ?? []
        readonly property int selected: {
            var i = manager.selectedIndexAll
            if (i > 0 && i < 22 && link[i - 1 + 39] === true)
                return i - 1
            return i
        }
        readonly property bool linkedSend: selected >= 0 && selected < 21 ? link[selected + 39] === true : false
        readonly property int h: {
            var height = manager.selectedHeight
            if (manager.showSendAll && linkedSend)
                height += (selected < 22 && selected % 4 === 3) || selected === 21 ? 11 : 7
            return height
        }
        readonly property var band: {
            var offset = manager.verticalOffset
            switch (section) {
            case WvDataManager.KSelectSends4X:
                if (offset < -h || offset > 164)
                    return null
                if (offset < 0)
                    return [211, h + offset]
                return [211 + offset, offset + h > 164 ? 164 - offset : h]
            case WvDataManager.KSelectPan:
                return [404, h]
            case WvDataManager.KSelectSendsAll:
                return [selected < 22 ? 216 + 6 * selected + 4 * Math.floor(selected / 4) - 3
                                      : 216 + 6 * selected + 25, h]
            }
            return [0, 0]
        }
        x: 2
        width: 94
        y: band ? band[0] - 74 : 0
        height: band ? band[1] : 0
        visible: section !== WvDataManager.KSelectNone && band !== null
        color: section === WvDataManager.KSelectPan ? "#0A314D"
             : section === WvDataManager.KSelectSends4X ? (manager.selectedIndexAll < 22 ? _selectedFillGrey : "#0A314D")
             : "transparent"
    }

    // ---- assigned modules
    Column {
        objectName: "dcaRows"
        width: 100
        spacing: 3
        Repeater {
            model: id_model
            Item {
                id: id_row
                objectName: "dcaRow" + index
                width: 94
                height: 12
                readonly property string label: model.more ? "" : model.label
                readonly property var m_module: model.more ? null : manager.getModule(model.member)
                readonly property string channelName: m_module ? m_module.module.string(DID.KDID_ChName) : ""
                property string shownName: model.more ? "..." : channelName
                property alias labelText: id_label.text
                property alias nameText: id_name.text
                onChannelNameChanged: fit()
                Component.onCompleted: fit()

                // Drops characters until label and name fit in 94: a final digit
                // keeps its last two characters behind "…".
                function fit() {
                    if (model.more) {
                        shownName = "..."
                        return
                    }
                    var name = channelName
                    shownName = name
                    if (name.length < 3 || id_label.contentWidth + id_measure.advance(name) <= 94)
                        return
                    var last = name.charAt(name.length - 1)
                    if (/[0-9 ]/.test(last)) {
                        var tail = name.slice(-2)
                        var head = name.slice(0, -3)
                        while (head.length > 0 && id_label.contentWidth + id_measure.advance(head + "\u2026" + tail) > 94)
                            head = head.slice(0, -1)
                        shownName = head + "\u2026" + tail
                    } else {
                        while (name.length > 0 && id_label.contentWidth + id_measure.advance(name) > 94)
                            name = name.slice(0, -1)
                        shownName = name
                    }
                }

                Text {
                    id: id_label
                    anchors.bottom: parent.bottom
                    font.family: _extCondFontFamilyName
                    font.styleName: _extCondFontStyleName
                    font.bold: true
                    font.pixelSize: 12
                    color: "white"
                    textFormat: Text.PlainText
                    text: id_row.label
                    onContentWidthChanged: id_row.fit()
                }
                Text {
                    id: id_name
                    anchors.left: id_label.right
                    anchors.baseline: id_label.baseline
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 14
                    color: "white"
                    textFormat: Text.PlainText
                    text: id_row.shownName
                }
                TextMetrics {
                    id: id_measure
                    font: id_name.font
                    function advance(t) {
                        text = t
                        return advanceWidth
                    }
                }
            }
        }
    }

    MouseArea {
        objectName: "dcaTap"
        anchors.fill: parent
        onClicked: pageChangeWithParam(WvViewManager.KDcaMuteGrpSetupView, [0 /* DCA assignment tab */, id_root.chid])
    }
}
