import QtQuick
import WvChannel 1.0

// The mute groups 1-8 as eight buttons; a lit, framed button holds the edited channel.
Item {
    id: muteGroupSettings
    objectName: "WvMuteGroupSettings"
    width: 460
    height: 56

    property int chid: 0
    property QtObject viewModel: null
    property var module: null
    property var chidList: [CHANNEL.KCHID_MuteGrp1, CHANNEL.KCHID_MuteGrp1 + 1, CHANNEL.KCHID_MuteGrp1 + 2,
        CHANNEL.KCHID_MuteGrp1 + 3, CHANNEL.KCHID_MuteGrp1 + 4, CHANNEL.KCHID_MuteGrp1 + 5,
        CHANNEL.KCHID_MuteGrp1 + 6, CHANNEL.KCHID_MuteGrp1 + 7]

    signal statusChanged(int number, bool status)

    Repeater {
        model: 8
        WvDcaCell {
            x: 8 + 56 * index
            y: 4
            objectName: "muteGroupCell" + index
            groupModule: muteGroupSettings.viewModel
                         ? muteGroupSettings.viewModel.getModule(muteGroupSettings.chidList[index]) : null
            active: muteGroupSettings.module ? muteGroupSettings.module["muteGrpAsgn0" + (index + 1)] === true : false
            number: index + 1
            name: manager.names && manager.names.muteGrp[index] ? manager.names.muteGrp[index].name : ""
            onClicked: (sw) => muteGroupSettings.statusChanged(index + 1, sw)
        }
    }
}
