import QtQuick
import QtTest
import "qrc:/remoteqml"

// The storage list with a stand-in volume list.
Item {
    id: scope
    width: 800
    height: 600

    property real g_pt: 1
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"

    property QtObject zatta: QtObject {
        function urlFromLocalPath(p) { return "file://" + p }
    }
    property QtObject g_storageInfo: QtObject {
        property int refreshes: 0
        function refresh() { refreshes += 1 }
        property var deviceList: [
            { displayName: "System", rootPath: "/", isRoot: true, isReady: true, isValid: true,
              isReadOnly: true, str_bytesTotal: "100 GB", str_bytesFree: "10 GB" },
            { displayName: "<b>USB</b>", rootPath: "/media/usb/", isRoot: false, isReady: true, isValid: true,
              isReadOnly: false, str_bytesTotal: "8 GB", str_bytesFree: "2 GB" },
            { displayName: "Card", rootPath: "/media/card/", isRoot: false, isReady: false, isValid: true,
              isReadOnly: false, str_bytesTotal: "0", str_bytesFree: "0" }
        ]
    }

    Component { id: listComponent; ZStorageList { m_localpath: "/home/user/shows" } }

    TestCase {
        name: "ZStorageList"
        when: windowShown

        function entries(list) {
            const view = findChild(list, "storageList")
            const found = []
            for (let i = 0; i < view.contentItem.children.length; ++i) {
                const box = findChild(view.contentItem.children[i], "volumeBox")
                if (box)
                    found.push(box)
            }
            found.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
            return found
        }

        function test_volumes_data() {
            return [
                { tag: "read-only system volume", row: 0, path: "/VANTREL/AURIVOX/SNAPSHOT/", state: "system disk   read only" },
                { tag: "plain volume", row: 1, path: "/media/usb/VANTREL/AURIVOX/SNAPSHOT/", state: "" },
                { tag: "not ready", row: 2, path: "/media/card/VANTREL/AURIVOX/SNAPSHOT/", state: "not ready   " },
            ]
        }
        function test_volumes(data) {
            const list = createTemporaryObject(listComponent, scope)
            tryVerify(() => entries(list).length === 3)
            const box = entries(list)[data.row]
            compare(findChild(box, "storagePath").text, data.path)
            compare(findChild(box, "stateText").text, data.state)
        }

        function test_allSystemDataFolders() {
            const list = createTemporaryObject(listComponent, scope, { m_f_snapshot: false })
            tryVerify(() => entries(list).length === 3)
            compare(findChild(entries(list)[1], "storagePath").text, "/media/usb/VANTREL/AURIVOX/ALL_SYSTEM_DATA/")
        }

        function test_refreshWhenShown() {
            const before = g_storageInfo.refreshes
            const list = createTemporaryObject(listComponent, scope)
            compare(g_storageInfo.refreshes, before + 1)
            list.visible = false
            list.visible = true
            compare(g_storageInfo.refreshes, before + 2)
        }

        function test_choosingAVolume() {
            const list = createTemporaryObject(listComponent, scope)
            const spy = createTemporaryObject(spyComponent, scope, { target: list })
            tryVerify(() => entries(list).length === 3)
            mouseClick(entries(list)[1])
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "/media/usb/VANTREL/AURIVOX/SNAPSHOT/")
            verify(!list.visible)
        }

        function test_folderBoxReportsAtOnce() {
            const list = createTemporaryObject(listComponent, scope)
            const spy = createTemporaryObject(spyComponent, scope, { target: list })
            const box = findChild(list, "folderBox")
            tryVerify(() => box !== null)
            mouseClick(box)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "file:///home/user/shows")
            verify(!list.visible)
            const dialog = findChild(list, "folderDialog")
            tryVerify(() => dialog.visible)
            dialog.reject()
            compare(spy.count, 1)
            verify(!list.visible)
        }

        function test_closeButtonReportsNothing() {
            const list = createTemporaryObject(listComponent, scope)
            const spy = createTemporaryObject(spyComponent, scope, { target: list })
            const close = findChild(list, "closeButton")
            tryVerify(() => close !== null)
            mouseClick(close)
            verify(!list.visible)
            compare(spy.count, 0)
        }
    }

    Component { id: spyComponent; SignalSpy { signalName: "pathUpdated" } }
}
