import QtQuick

// One strip of the sends-on-fader overlays: the large strip in its
// sends-on-fader form.
ZZLargeFaderPack {
    m_f_sendsonfader: true
}
