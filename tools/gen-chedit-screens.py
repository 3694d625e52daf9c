#!/usr/bin/env python3
"""Writes a least form of every screen the channel-edit frame hosts that has
no screen of its own yet: the inputs the frame sets, menuClicked(), and on the
tab screens and the AFV setting screen the module menu with its wiring.

Files that exist and were not written by this script are left alone; run it
again after the table changes. --check lists what would change and exits 1.
"""
import pathlib
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
MARKER = "// Least form written by tools/gen-chedit-screens.py."

# Module library views (WvViewManager::ViewType).
INPUT, OUTPUT, FXRTN = 53, 54, 55
NONE = -1

# name, file below qml/, inputs set by the frame, kind, and for menu hosts:
# (paramType name, parameter controller input, library view per CH, ST IN, FX RTN, MIX, MAIN).
# kind: tab (y 75, menu at -35), afv (y 0, menu at 40), select (y 40), keyless (no menu, y 0), library.
SCREENS = [
    ("WvChEditInput", "ChEdit/Input/WvChEditInput.qml",
     ["meter", "referenceLevel", "meterHeadroom", "numScreens", "inputCopy", "moduleCopy"],
     "tab", ("Input", "inputCopy", [INPUT, INPUT, NONE, OUTPUT, OUTPUT]), "stereoLink"),
    ("WvInputSourceSelect", "ChEdit/InputSource/WvInputSourceSelect.qml",
     ["router", "mode"], "select", None, None),
    ("WvChEditSendPan", "ChEdit/SendPan/WvChEditSendPan.qml",
     ["bussFixed", "sendCopy", "moduleCopy"],
     "tab", ("Send", "sendCopy", [INPUT, INPUT, FXRTN, OUTPUT, OUTPUT]), None),
    ("WvChEditOutput", "ChEdit/Output/WvChEditOutput.qml",
     ["router", "meter", "referenceLevel", "meterHeadroom", "numScreens", "moduleCopy"],
     "tab", ("Input", None, [NONE, NONE, NONE, OUTPUT, OUTPUT]), "output"),
    ("WvOutputTerminalSelect", "ChEdit/OutputTerminal/WvOutputTerminalSelect.qml",
     ["routerIn", "mode"], "select", None, None),
    ("WvChEditGateView", "ChEdit/Gate/WvChEditGateView.qml",
     ["chid", "payload", "meter", "referenceLevel", "meterHeadroom", "dyn1Copy", "moduleCopy"],
     "tab", ("gate", "dyn1Copy", [INPUT, NONE, NONE, OUTPUT, OUTPUT]), "dyn1"),
    ("WvChEditCompView", "ChEdit/Comp/WvChEditCompView.qml",
     ["chid", "payload", "meter", "referenceLevel", "meterHeadroom", "dyn2Copy", "moduleCopy"],
     "tab", ("comp", "dyn2Copy", [INPUT, INPUT, NONE, OUTPUT, OUTPUT]), "dyn2"),
    ("WvChEditEqView", "ChEdit/Eq/WvChEditEqView.qml",
     ["chid", "payload", "meter", "referenceLevel", "meterHeadroom", "rta", "eqCopy", "moduleCopy"],
     "tab", ("Eq", "eqCopy", [INPUT, INPUT, FXRTN, OUTPUT, OUTPUT]), None),
    ("WvChEditGEqView", "ChEdit/GEq/WvChEditGEqView.qml",
     ["chid", "payload", "meter", "referenceLevel", "meterHeadroom", "rta", "geq", "faderCtrlOn", "numScreens",
      "geqCopy", "moduleCopy"],
     "tab", ("GEq", "geqCopy", [NONE, NONE, NONE, OUTPUT, OUTPUT]), "geq"),
    ("WvKeyInSourceSelectView", "ChEdit/KeyInSourceSelect/WvKeyInSourceSelectView.qml",
     ["chid", "payload"], "select", None, None),
    ("KvChEditFxView", "kvQml/ChEdit/Fx/KvChEditFxView.qml",
     ["chid", "payload", "meter", "referenceLevel", "meterHeadroom", "fxCopy", "moduleCopy"],
     "tab", ("Fx", "fxCopy", [NONE, NONE, FXRTN, OUTPUT, OUTPUT]), None),
    ("WvAfvSettingView", "ChEdit/AFV/WvAfvSettingView.qml",
     ["afvCopy", "moduleCopy"],
     "afv", ("Afv", "afvCopy", [INPUT, INPUT, FXRTN, OUTPUT, OUTPUT]), None),
    ("WvAfvTriggerSourceSelectView", "ChEdit/AFV/WvAfvTriggerSourceSelectView.qml", [], "trigger", None, None),
    ("WvLibraryEQView", "ChEdit/Library/WvLibraryEQView.qml", [], "library", None, None),
    ("WvLibraryGateView", "ChEdit/Library/WvLibraryGateView.qml", [], "library", None, "dynlib"),
    ("WvLibraryCompView", "ChEdit/Library/WvLibraryCompView.qml", [], "library", None, "dynlib"),
    ("WvLibraryGEQView", "ChEdit/Library/WvLibraryGEQView.qml", [], "library", None, None),
    ("WvLibraryFxView", "ChEdit/Library/WvLibraryFxView.qml", ["chid", "payload"], "library", None, None),
    ("WvLibraryModuleInputView", "ChEdit/Library/WvLibraryModuleInputView.qml", [], "library", None, None),
    ("WvLibraryModuleOutputView", "ChEdit/Library/WvLibraryModuleOutputView.qml", [], "library", None, None),
    ("WvLibraryModuleFxRtnView", "ChEdit/Library/WvLibraryModuleFxRtnView.qml", [], "library", None, None),
]

Y = {"tab": 75, "afv": 0, "select": 40, "trigger": 40, "library": 40}
MENU_Y = {"tab": -35, "afv": 40}


def menu_block(menu, extra):
    param, ctrl, libs = menu
    if param == "gate":
        ptype = "[WvChEditMenu.Gate, WvChEditMenu.Expander, WvChEditMenu.DeEsser][screen.dynType] ?? WvChEditMenu.Gate"
    elif param == "comp":
        ptype = "screen.dynType === 0 ? WvChEditMenu.Comp : WvChEditMenu.Ducker"
    else:
        ptype = "WvChEditMenu." + param
    lines = [
        "    WvChEditMenuHost {",
        "        id: menuHost",
        "        objectName: \"menuHost\"",
        f"        menuY: {MENU_Y['afv'] if extra == 'afv' else MENU_Y['tab']}",
        "        chid: screen.module ? screen.module.chid : -1",
        "        moduleCopy: screen.moduleCopy",
        f"        paramCopy: {'screen.' + ctrl if ctrl else 'null'}",
        f"        paramType: {ptype}",
        "        libraryViews: [" + ", ".join(str(v) for v in libs) + "]",
        "        onModulePasteError: screen.modulePasteError()",
    ]
    if extra == "output":
        lines.append("        menuItemList: MODULE_RESET")
        lines.append("            ? [{ type: 0, name: \"Copy MODULE\" }, { type: 1, name: \"Paste MODULE\" },"
                     " { type: 2, name: \"UNDO Paste MODULE\" }, { type: 3, name: \"REDO Paste MODULE\" },")
        lines.append("               { type: 11, name: \"\", padding: 8 }, { type: 9, name: \"Reset MODULE\" },"
                     " { type: 10, name: \"Reset OUTPUT\" }, { type: 11, name: \"\", padding: 8 },"
                     " { type: 8, name: \"MODULE Library\", jumpIcon: true }]")
        lines.append("            : [{ type: 0, name: \"Copy MODULE\" }, { type: 1, name: \"Paste MODULE\" },"
                     " { type: 2, name: \"UNDO Paste MODULE\" }, { type: 3, name: \"REDO Paste MODULE\" },"
                     " { type: 8, name: \"MODULE Library\", jumpIcon: true }]")
        lines.append("        bgHeight: MODULE_RESET ? 440 : 245")
    lines.append("    }")
    return lines


def screen_text(name, inputs, kind, menu, extra):
    out = [MARKER, "import QtQuick"]
    if menu:
        out.append('import "qrc:/qml/ChEdit/Menu"')
    out += ["", "Item {", "    id: screen", f'    objectName: "{name}"', f"    y: {Y[kind]}",
            "    width: 800", f"    height: {480 - Y[kind]}", "",
            "    property var viewModel: null", "    property var module: null"]
    for i in inputs:
        if i == "mode":
            out.append("    property int mode: 0")
        else:
            out.append(f"    property var {i}: null")
    if extra in ("dyn1", "dyn2", "dynlib"):
        did = "KDID_Dyn1Type" if name in ("WvChEditGateView", "WvLibraryGateView") else "KDID_Dyn2Type"
        out.append(f"    property int dynType: module && module.module ? module.module.value(DID.{did}) : 0")
    if menu:
        out.append("")
        out.append("    signal modulePasteError()")
    if extra == "stereoLink" or extra == "output":
        out.append("    signal stereoLinkStatusChanged(int chid, bool status)")
    if extra == "geq":
        out.append("    signal faderCtrlBandToLo()")
        out.append("    signal faderCtrlBandToHi()")
    out.append("")
    if kind == "trigger":
        out.append("    // No module menu here: the title bar's menu button does nothing.")
    elif menu:
        out.append("    function menuClicked() {")
        out.append("        menuHost.toggle()")
        out.append("    }")
    elif kind == "library":
        out.append("    function menuClicked() {")
        out.append("        resetHome()")
        out.append("    }")
    else:
        out.append("    function menuClicked() {")
        out.append("    }")
    out += ["", "    Text {", "        anchors.centerIn: parent", f'        text: "{name}"',
            "        textFormat: Text.PlainText", '        color: "white"', "    }"]
    if menu:
        out.append("")
        out += menu_block(menu, "afv" if kind == "afv" else extra)
    out.append("}")
    text = "\n".join(out) + "\n"
    if "DID." in text:
        text = text.replace("import QtQuick\n", "import QtQuick\nimport WvDid 1.0\n", 1)
    return text


def main():
    check = "--check" in sys.argv[1:]
    changed = []
    for name, rel, inputs, kind, menu, extra in SCREENS:
        path = TOP / "qml" / rel
        text = screen_text(name, inputs, kind, menu, extra)
        if path.exists():
            old = path.read_text(encoding="utf-8")
            if not old.startswith(MARKER) or old == text:
                continue
        changed.append(rel)
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    for rel in changed:
        print(("would write " if check else "wrote ") + rel)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
