import QtQuick

// Reports a value to the data manager on creation and on every change.
QtObject {
    property int m_value: 0
    property int m_item_index: 0

    function report() {
        manager.sendItemValue(m_item_index, m_value)
    }
    onM_valueChanged: report()
    Component.onCompleted: report()
}
