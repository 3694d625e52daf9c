import QtQuick
import WvRouter 1.0
import WvInputSource 1.0

// Stand-in window scope of the overview's columns: fonts, the window's
// overview order list and yellow-frame state, a view manager with a recording
// overview view model, and a manager with port names, a real router, Dante
// tables and graphic EQs that a test fills.
Item {
    id: scope
    width: 800
    height: 480

    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property int screenId: 0
    property var g_YF_chedit_index_from_left: null
    property bool g_f_faderpin: false
    property alias g_overviewOrderList: orderList
    function g_func_request_keypad(show, pressed) {}

    // Calls the columns made, in order.
    property var calls: []
    function callsNamed(name) { return calls.filter(c => c[0] === name) }

    ListModel {
        id: orderList
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
    }

    Component {
        id: portComponent
        QtObject {
            property string fixedShortName: ""
            property string userName: ""
            property string fixedSbShortName: ""
            property bool isMounted: false
            property bool isVirtual: false
            property int unitId: 0
            property int sbPortNum: 0
        }
    }
    function port(values) {
        return portComponent.createObject(scope, values || {})
    }

    property QtObject overviewModel: QtObject {
        property bool analogGainVisible: false
        property int ledResends: 0
        function updateLedEncoder(force) { if (force) ledResends++ }
    }
    property QtObject viewManager: QtObject {
        function getViewModel(type, screen) { return scope.overviewModel }
    }
    ROUTER { id: routerObject }
    InputSource { id: inputSourceObject }
    property QtObject manager: QtObject {
        property QtObject preferences: QtObject {
            property int analogReferenceLevel: 4
            property int digitalReferenceLevel: -20
        }
        property QtObject names: QtObject {
            property var inputPort: [scope.port()]
            property var outputPort: [scope.port()]
        }
        property QtObject router: routerObject
        property QtObject inputSrcStatic: inputSourceObject
        property var slot: [{ type: 0 }, { type: 0 }]
        property QtObject internalDante: QtObject { property bool samplingRate: false }
        property QtObject externalDante: QtObject {
            property var isStraightRouting: [false, false, false, false]
            property var straightRouting: []
            property var exDanteRoutingIn: []
            property var mountedDeviceDanteIndex: []
            property var exDanteDevice: []
            property var is96kPreampCtrlOff: [false, false, false, false]
        }
        property var geq: []
        function updateEncoderValFineCtrl(position, count) { scope.calls.push(["encoder", position, count]) }
    }
}
