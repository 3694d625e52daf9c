import QtQuick

// The sends-on-fader row under the console screen (the window's loader of it).
ZZSmallSendsOnFaderArea {
    objectName: "small_sendsonfader"
}
