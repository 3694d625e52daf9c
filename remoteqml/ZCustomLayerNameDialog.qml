import QtQuick

// Names of the seven custom layers, over the application menu.
Item {
    id: id_dialog
    objectName: "customlayer_dialog"
    signal closed()

    // At most 16 characters; the first a letter, a digit, "-", "." or "_".
    readonly property RegularExpressionValidator m_validator: RegularExpressionValidator {
        regularExpression: /[0-9A-Za-z\-._].{0,15}/
    }

    function func_field(i) {
        return id_fields.itemAt(i).m_input
    }
    function func_apply() {
        var names = []
        for (var i = 0; i < 7; ++i) {
            names.push(func_field(i).text)
            func_field(i).focus = false
        }
        manager.setCustomLayerNameList(names[0], names[1], names[2], names[3], names[4], names[5], names[6])
        closed()
    }

    Rectangle {
        anchors.centerIn: parent
        width: 800 * g_home_pt
        height: 600 * g_home_pt
        color: "#BABABA"
        border.color: "black"
        border.width: 3 * g_home_pt
        radius: 5 * g_home_pt
        MouseArea {
            anchors.fill: parent
            onWheel: function (wheel) { wheel.accepted = true }
        }
        ZText {
            x: 57 * g_home_pt
            y: 51 * g_home_pt
            font.pixelSize: 18 * g_home_pt
            color: "black"
            text: "Custom Layer Name"
        }
        Column {
            x: 154 * g_home_pt
            y: 135 * g_home_pt
            spacing: 20 * g_home_pt
            Repeater {
                id: id_fields
                model: 7
                Rectangle {
                    id: id_box
                    readonly property alias m_input: id_input
                    // Follows the stored name, also while the dialog is open.
                    readonly property string m_name: manager.customLayerName["customLayerName" + (index + 1)]
                    onM_nameChanged: id_input.text = m_name
                    width: 310 * g_home_pt
                    height: 40 * g_home_pt
                    radius: 5 * g_home_pt
                    border.color: "#707070"
                    border.width: g_home_pt
                    color: "#E4E4E4"
                    ZText {
                        anchors.right: parent.left
                        anchors.rightMargin: 16 * g_home_pt
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 18 * g_home_pt
                        color: "black"
                        text: "Layer " + (index + 1)
                    }
                    TextInput {
                        id: id_input
                        objectName: "customlayer_field_" + index
                        anchors.fill: parent
                        anchors.leftMargin: 10 * g_home_pt
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font.family: _fontFamilyName
                        font.styleName: _fontStyleName
                        font.pixelSize: 18 * g_home_pt
                        validator: id_dialog.m_validator
                        Component.onCompleted: text = id_box.m_name
                        Component.onDestruction: {
                            if (focusRobber.victim === id_input) {
                                focusRobber.visible = false
                                focusRobber.victim = null
                            }
                        }
                        onActiveFocusChanged: {
                            if (activeFocus) {
                                focusRobber.victim = id_input
                                focusRobber.visible = true
                            } else if (focusRobber.victim === id_input) {
                                focusRobber.visible = false
                                focusRobber.victim = null
                            }
                        }
                    }
                    ZWaku {
                        m_trg_visible: id_input
                        radius: id_box.radius
                    }
                }
            }
        }
        ZMenuButton {
            objectName: "customlayer_cancel"
            x: 548 * g_home_pt
            y: 135 * g_home_pt + 6 * 60 * g_home_pt
            width: 90 * g_home_pt
            height: 40 * g_home_pt
            m_text: "Cancel"
            onClicked: id_dialog.closed()
        }
        ZMenuButton {
            objectName: "customlayer_apply"
            x: 652 * g_home_pt
            y: 135 * g_home_pt + 6 * 60 * g_home_pt
            width: 90 * g_home_pt
            height: 40 * g_home_pt
            m_text: "Apply"
            enabled: !focusRobber.visible
            onClicked: id_dialog.func_apply()
        }
    }
}
