import QtQuick

// Laid over a value field of a console screen: a sideways drag or a wheel turn
// becomes notches of the encoder the field belongs to.
MouseArea {
    id: id_root
    property real m_granularity: 6.0
    property int m_index_from_left: 0
    property bool m_enable_osaretakan: true
    property real oX: 0
    property bool m_f_moved: false
    property int m_wheel_angle: 0

    // Hooks for the screen that places the item.
    function func_pressed() {}
    function func_nonmoved_release(mouse) {}
    function func_wheel_start() {}
    function func_release() {}

    function moved() {
        let d = mouseX - oX
        if (Math.abs(d) > m_granularity)
            oX = mouseX
        else
            d = 0
        if (d !== 0) {
            m_f_moved = true
            manager.updateEncoderValFineCtrl(m_index_from_left, Math.trunc(d / m_granularity))
        }
    }

    onPressed: {
        console.log("onPressed")
        oX = mouseX
        m_f_moved = false
        g_func_request_keypad(true, true)
        id_root.func_pressed()
    }
    onMouseXChanged: {
        if (pressed)
            moved()
    }
    onReleased: (mouse) => {
        console.log("onReleased")
        if (!m_f_moved) {
            g_func_request_keypad(true, false)
            id_root.func_nonmoved_release(mouse)
        }
        id_root.func_release()
    }
    onWheel: (wheel) => {
        wheel.accepted = true
        if (wheel.y < 0 || wheel.y > height)
            return
        g_YF_chedit_index_from_left = null
        id_root.func_wheel_start()
        m_wheel_angle += wheel.angleDelta.y
        const n = Math.trunc(m_wheel_angle / 120)
        m_wheel_angle = m_wheel_angle % 120
        manager.updateEncoderValFineCtrl(m_index_from_left, n)
    }
}
