import QtQuick
import WvDid 1.0
import WvChannel 1.0

// One home strip: indicators on top, the middle section of its channel type
// (graphs, meter and sends; DCA list; empty strip) and the bottom with pan and
// name plate.
Item {
    id: id_strip
    width: 100
    height: 480

    property var payload: null
    property int idx: 0
    property int screen: 0
    property bool gauge: false
    property int chid: 0
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int selectedIndexIn4XView: -1
    property var sendsIndexes: []
    property var bussFixed: []
    property bool showSelectWindowButtons: false
    readonly property var m_set: payload ? payload.module : null
    readonly property int vis: m_set ? m_set.value(DID.KDID_Visible) : 0
    // The data set announces nothing itself: its module's moduleChanged counts here,
    // and what reads the data set depends on the count.
    property int revision: 0
    property var m_section: null

    Connections {
        target: id_strip.payload
        function onModuleChanged() { ++id_strip.revision }
    }

    // ---- indicators
    Rectangle {
        objectName: "homeIndicatorArea"
        width: 100
        height: 74
        color: "black"
        visible: id_strip.vis !== 0
        WvIndicators {
            y: 0
            m_module_index: id_strip.idx
            revision: id_strip.revision
            module: id_strip.payload
            moduleR: !manager.initialized || !id_strip.payload ? null
                     : (id_strip.chtype === CHANNEL.KTYPE_STIN ? id_strip.payload : manager.getModule(id_strip.chid + 1))
            inputSource: id_strip.payload ? id_strip.payload.inputSrc : null
            inputSourceR: id_strip.chtype === CHANNEL.KTYPE_STIN ? (id_strip.payload ? id_strip.payload.inputSrcR : null)
                                                                : (moduleR ? moduleR.inputSrc : null)
            payload: id_strip.m_set
            chtype: id_strip.chtype
            chid: id_strip.chid
            homeScreenMeter: manager.meterManager?.homeScreenMeter[id_strip.screen * 8 + id_strip.idx] ?? null
        }
    }

    // ---- middle section by channel type
    function sectionPath(type) {
        if (type === CHANNEL.KTYPE_DCA)
            return "qrc:/qml/Home/WvDca.qml"
        if (type === CHANNEL.KTYPE_NoAsgn)
            return "qrc:/qml/Home/WvEmpty.qml"
        return "qrc:/qml/Home/WvMeterSends.qml"
    }
    function createSection() {
        if (m_section) {
            m_section.destroy()
            m_section = null
        }
        var component = Qt.createComponent(sectionPath(chtype), Component.PreferSynchronous)
        if (component.status !== Component.Ready) {
            console.log("[WvModule] section not ready:", component.status, component.errorString())
            return
        }
        var getters = {
            payload: function () { return id_strip.payload },
            idx: function () { return id_strip.idx },
            screen: function () { return id_strip.screen },
            vis: function () { return id_strip.vis !== 0 },
            chid: function () { return id_strip.chid },
            chtype: function () { return id_strip.chtype },
            gauge: function () { return id_strip.gauge },
            revision: function () { return id_strip.revision }
        }
        if (chtype === CHANNEL.KTYPE_DCA) {
            getters.showSelectWindowButtons = function () { return id_strip.showSelectWindowButtons }
        } else {
            getters.selectedIndexIn4XView = function () { return id_strip.selectedIndexIn4XView }
            getters.sendsIndexes = function () { return id_strip.sendsIndexes }
            getters.bussFixed = function () { return id_strip.bussFixed }
        }
        var initial = {}
        for (var key in getters)
            initial[key] = getters[key]()
        m_section = component.createObject(id_strip, initial)
        if (!m_section) {
            console.log("[WvModule] section not created:", component.errorString())
            return
        }
        for (var name in getters)
            m_section[name] = Qt.binding(getters[name])
    }
    onChtypeChanged: {
        if (m_completed)
            createSection()
    }
    property bool m_completed: false
    Component.onCompleted: {
        m_completed = true
        createSection()
    }
    Component.onDestruction: {
        if (m_section)
            m_section.destroy()
    }

    // ---- bottom: pan and name plate
    WvBottom {
        y: 404
        moduleA: id_strip.payload
        moduleIndex: id_strip.idx
        m_module_index: id_strip.idx
        chtype: id_strip.chtype
        visible: id_strip.vis !== 0
    }
}
