import QtQuick
import QtQuick.Dialogs

// Chooser of a target folder for snapshot or all-system-data files: the
// computer's volumes with their target folders, and any folder through the
// platform's folder dialog. Reads g_storageInfo from the context.
Rectangle {
    id: id_root
    anchors.fill: parent
    color: "#bababa"

    // Folder postfixes use the platform's separator; the folder picked in
    // the dialog is passed on as the dialog's own URL.
    readonly property bool m_f_windows: Qt.platform.os === "windows"
    property string m_localpath: ""
    property string m_snapshot_postfix: m_f_windows ? "VANTREL\\AURIVOX\\SNAPSHOT\\" : "VANTREL/AURIVOX/SNAPSHOT/"
    property string m_asd_postfix: m_f_windows ? "VANTREL\\AURIVOX\\ALL_SYSTEM_DATA\\" : "VANTREL/AURIVOX/ALL_SYSTEM_DATA/"
    property bool m_f_snapshot: true

    signal pathUpdated(string arg)

    function report(path) {
        pathUpdated(path)
        visible = false
    }

    onVisibleChanged: {
        if (visible)
            g_storageInfo.refresh()
    }
    Component.onCompleted: {
        if (visible)
            g_storageInfo.refresh()
    }

    // Takes every click, so nothing under the list reacts.
    MouseArea {
        anchors.fill: parent
    }

    ListView {
        id: id_list
        objectName: "storageList"
        anchors.fill: parent
        clip: true
        snapMode: ListView.SnapToItem
        spacing: 10 * g_pt
        model: g_storageInfo.deviceList

        header: Item {
            width: 700 * g_pt
            height: 120 * g_pt
            ZText {
                x: 10 * g_pt
                text: "Select target folder"
                font.pixelSize: 28 * g_pt
            }
            Image {
                objectName: "closeButton"
                x: parent.width
                width: 44 * g_pt
                height: 44 * g_pt
                source: "qrc:/remoteimage/zmenu_batten.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: id_root.visible = false
                }
            }
            Rectangle {
                objectName: "folderBox"
                x: 10 * g_pt
                y: 40 * g_pt
                width: 600 * g_pt
                height: 60 * g_pt
                radius: 5 * g_pt
                color: "white"
                Column {
                    spacing: 3 * g_pt
                    ZText { text: "any folder:"; textFormat: Text.PlainText }
                    ZText { text: id_root.m_localpath; textFormat: Text.PlainText }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        console.log("m_localpath", id_root.m_localpath)
                        folderDialog.openDirDialog()
                    }
                }
            }
        }

        delegate: Item {
            id: entry
            required property var modelData
            width: 700 * g_pt
            height: 110 * g_pt
            readonly property string storagePath: modelData.rootPath
                + (id_root.m_f_snapshot ? id_root.m_snapshot_postfix : id_root.m_asd_postfix)
            Rectangle {
                objectName: "volumeBox"
                x: 10 * g_pt
                width: 600 * g_pt
                height: 110 * g_pt
                radius: 5 * g_pt
                color: "white"
                Column {
                    spacing: 3 * g_pt
                    ZText { text: entry.modelData.displayName; textFormat: Text.PlainText }
                    ZText {
                        id: id_storage_path
                        objectName: "storagePath"
                        text: entry.storagePath
                        textFormat: Text.PlainText
                    }
                    ZText {
                        objectName: "stateText"
                        textFormat: Text.PlainText
                        text: (entry.modelData.isRoot ? "system disk   " : "")
                              + (entry.modelData.isReady && entry.modelData.isValid ? "" : "not ready   ")
                              + (entry.modelData.isReadOnly ? "read only" : "")
                    }
                    ZText { text: "capacity: " + entry.modelData.str_bytesTotal; textFormat: Text.PlainText }
                    ZText { text: "free: " + entry.modelData.str_bytesFree; textFormat: Text.PlainText }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: id_root.report(id_storage_path.text)
                }
            }
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: "Select the folder."

        function setFolder() {
            id_root.report(String(currentFolder))
        }
        function openDirDialog() {
            currentFolder = zatta.urlFromLocalPath(id_root.m_localpath)
            setFolder()
            open()
        }
        onAccepted: {
            console.log("folder", selectedFolder)
            id_root.report(String(selectedFolder))
        }
    }
}
