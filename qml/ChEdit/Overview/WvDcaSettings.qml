import QtQuick
import WvChannel 1.0

// The DCAs 1-8 as eight buttons; a lit, framed button holds the edited channel.
Item {
    id: dcaSettings
    objectName: "WvDcaSettings"
    width: 460
    height: 56

    property int chid: 0
    property var viewModel: null
    property var dca: []
    property var chidList: [CHANNEL.KCHID_DCA1, CHANNEL.KCHID_DCA1 + 1, CHANNEL.KCHID_DCA1 + 2,
        CHANNEL.KCHID_DCA1 + 3, CHANNEL.KCHID_DCA1 + 4, CHANNEL.KCHID_DCA1 + 5,
        CHANNEL.KCHID_DCA1 + 6, CHANNEL.KCHID_DCA1 + 7]

    signal statusChanged(int number, bool status)

    Repeater {
        model: 8
        WvDcaCell {
            x: 8 + 56 * index
            y: 4
            objectName: "dcaCell" + index
            groupModule: dcaSettings.viewModel ? dcaSettings.viewModel.getModule(dcaSettings.chidList[index]) : null
            active: dcaSettings.dca && dcaSettings.dca[index] ? dcaSettings.dca[index].value(dcaSettings.chid) === true
                                                             : false
            number: index + 1
            name: manager.names && manager.names.dca[index] ? manager.names.dca[index].name : ""
            onClicked: (sw) => dcaSettings.statusChanged(index + 1, sw)
        }
    }
}
