import QtQuick

// Indeterminate progress bar of plain items, drawn and timed like the controls'
// Basic-style bar: four blocks run in from the left, rest in the middle and run
// out to the right, every 4 s. The window shows it before any control is loaded.
Item {
    id: id_bar
    property color m_trackColor: "#e0e0e0"
    property color m_blockColor: "#353637"
    implicitWidth: 200
    implicitHeight: 6

    readonly property int m_blocks: 4
    readonly property int m_blockWidth: 16
    readonly property int m_restSpacing: 4
    readonly property int m_runSpacing: 48
    readonly property int m_cycleMs: 4000
    readonly property int m_restFromMs: 1600
    readonly property int m_leaveFromMs: 2400
    // Time into the cycle; the blocks' places follow it.
    property real m_time: 0

    function blockStart(i) {
        return -(i + 1) * m_blockWidth - i * m_runSpacing
    }
    function blockRest(i) {
        var span = m_blocks * (m_blockWidth + m_restSpacing) - m_restSpacing
        return width / 2 + span / 2 - (i + 1) * m_blockWidth - i * m_restSpacing
    }
    function blockEnd(i) {
        return width - blockStart(m_blocks - 1 - i) - m_blockWidth
    }
    // The bar's width is the blocks' speed per second.
    function blockX(i, t) {
        var rest = blockRest(i)
        if (t < m_restFromMs) {
            var p = t / m_restFromMs
            return Math.min(blockStart(i) + width * p * p * (m_restFromMs / 1000), rest)
        }
        if (t < m_leaveFromMs || width <= 0)
            return rest
        // Each block leaves once the one before it is a gap ahead.
        var kickoff = Math.floor(m_runSpacing / width * 1000)
        if (kickoff <= 0 || Math.floor((t - m_leaveFromMs) / kickoff) < i)
            return rest
        var since = (t - m_leaveFromMs) / 1000 - kickoff / 1000 * i
        return Math.min(rest + width * since, blockEnd(i))
    }

    Rectangle {
        anchors.fill: parent
        color: id_bar.m_trackColor
        radius: 3
    }
    Item {
        anchors.fill: parent
        clip: true
        Repeater {
            model: id_bar.m_blocks
            Rectangle {
                x: id_bar.blockX(index, id_bar.m_time)
                y: (parent.height - id_bar.implicitHeight) / 2
                width: id_bar.m_blockWidth
                height: id_bar.implicitHeight
                color: id_bar.m_blockColor
            }
        }
    }
    // A plain timer, not an animation: the bar comes and goes with every start.
    property real m_startMs: 0
    Timer {
        interval: 16
        repeat: true
        running: id_bar.visible
        onRunningChanged: {
            id_bar.m_startMs = Date.now()
            id_bar.m_time = 0
        }
        onTriggered: id_bar.m_time = (Date.now() - id_bar.m_startMs) % id_bar.m_cycleMs
    }
}
