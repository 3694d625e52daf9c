#!/usr/bin/env python3
"""Writes the view-model classes (one per view type) and the view manager's factory
from tools/viewmodels/viewmodels.csv.

Each class starts as a thin subclass that passes its view type to its base and
carries its channel-type answers, its user-key LED calls and the few hooks the
view framework relies on; the screens' own behaviour is added to the files by
hand afterwards. So existing class files are left alone unless --force is given;
the factory (src/view/wvviewmanager_factory.cpp) is always rewritten.

    python3 tools/gen-viewmodels.py [--force]
    python3 tools/gen-viewmodels.py --check   (factory current, every class file present)
"""
import csv
import os
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(TOP, "tools", "viewmodels", "viewmodels.csv")
FACTORY = os.path.join(TOP, "src", "view", "wvviewmanager_factory.cpp")

BASES = {
    "B": ("WvViewModelBase", "view/wvviewmodelbase.h"),
    "L": ("WvLibraryViewModelBase", "viewmodels/library/wvlibraryviewmodelbase.h"),
    "C": ("WvLibraryViewModelCommon", "viewmodels/library/wvlibraryviewmodelcommon.h"),
}


def folder_of(row):
    # Recorder view models live with the recorder models.
    if row["folder"] == "recorder":
        return os.path.join("recorder")
    return os.path.join("viewmodels", row["folder"])


def read_table():
    rows = []
    with open(TABLE, newline="") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    names = ["type", "key", "cls", "folder", "base", "supported", "leds", "extra"]
    for rec in csv.reader(lines):
        row = dict(zip(names, [x.strip() for x in rec]))
        row["type"] = int(row["type"])
        rows.append(row)
    types = [r["type"] for r in rows]
    if types != list(range(91)):
        sys.exit("view types must be 0-90 in order")
    if len({r["cls"] for r in rows}) != len(rows):
        sys.exit("every view type needs its own class")
    return rows


def header(row):
    cls, typed = row["cls"], row["base"] == "C"
    base, base_inc = BASES[row["base"]]
    extra = row["extra"]
    decl = []
    if row["supported"] != "all":
        decl.append("    bool isSupportedChannelType(int channelType) override;")
    if row["leds"] != "none" or extra == "talkback":
        if row["leds"] == "both" or extra == "talkback":
            decl.append("    void onActivated() override;")
        decl.append("    void onDeactivated() override;")
    if extra == "keeppreamp":
        decl.append("    // Entering a device sub-page keeps the device's temporary preamp control.")
        decl.append("    void releaseTemporaryPreampControl() override;")
    if extra == "temppreamp":
        decl.append("    // Asks the console for temporary preamp control of a device.")
        decl.append("    void setTemporaryPreampControl(int device);")
    if extra == "graph":
        decl.append("    // Shows a library entry received from the console in the preview.")
        decl.append("    void appDisplayGraph(const QByteArray& data);")
    if extra == "library":
        decl.append("    // Shows a library entry received from the console in the preview.")
        decl.append("    void appDisplayLibraryData(const QByteArray& data);")
    if extra == "eq":
        decl.append("    // Loads a received library entry into the temporary values.")
        decl.append("    int riffToTempValues(const QByteArray& data);")
        decl.append("    // Copies the temporary values into the preview.")
        decl.append("    void appDisplayTempData();")
    own_preview = extra == "library" and row["base"] == "B"
    if own_preview:
        decl.append("")
        decl.append("    // The entry the preview shows (the one last asked for); -1 when none.")
        decl.append("    int previewIndex() const { return m_previewIndex; }")
        decl.append("    void setPreviewIndex(int index) { m_previewIndex = index; }")
        decl.append("    QByteArray previewData() const { return m_previewData; }")
    if typed:
        ctor = f"    {cls}(int viewType, WvDataManager* dataManager, QObject* parent);"
    elif extra == "qml":
        ctor = f"    explicit {cls}(WvDataManager* dataManager = nullptr, QObject* parent = nullptr);"
    else:
        ctor = f"    {cls}(WvDataManager* dataManager, QObject* parent);"
    out = ["#pragma once", ""]
    if own_preview or extra in ("graph", "library", "eq"):
        out.append("#include <QByteArray>")
        out.append("")
    out.append(f'#include "{base_inc}"')
    out.append("")
    out.append(f"// View model of the {row['key']} page, one object per screen.")
    out.append(f"class {cls} : public {base}")
    out.append("{")
    out.append("    Q_OBJECT")
    out.append("public:")
    out.append(ctor)
    out.append(f"    ~{cls}() override;")
    if decl:
        out.append("")
        out.extend(decl)
    if own_preview:
        out.append("")
        out.append("Q_SIGNALS:")
        out.append("    void previewDataChanged();")
        out.append("")
        out.append("private:")
        out.append("    int m_previewIndex = -1;")
        out.append("    QByteArray m_previewData;")
    out.append("};")
    return "\n".join(out) + "\n"


def source(row):
    cls, typed = row["cls"], row["base"] == "C"
    base, _ = BASES[row["base"]]
    extra = row["extra"]
    inc = [f'#include "{cls.lower()}.h"', ""]
    needs_vm = extra == "talkback" or not typed
    libs = []
    if extra == "qml":
        libs.append("#include <QtQml/qqml.h>")
    if extra == "temppreamp":
        libs.append("#include <QDebug>")
    if libs:
        inc += libs + [""]
    if extra == "temppreamp":
        inc.append('#include "data/wvdatamanager.h"')
        inc.append('#include "did/wvdid.h"')
    if needs_vm:
        inc.append('#include "view/wvviewmanager.h"')
    if inc[-1] != "":
        inc.append("")
    out = inc
    if typed:
        out.append(f"{cls}::{cls}(int viewType, WvDataManager* dataManager, QObject* parent)")
        out.append(f"    : {base}(viewType, dataManager, parent)")
    else:
        out.append(f"{cls}::{cls}(WvDataManager* dataManager, QObject* parent)")
        out.append(f"    : {base}(WvViewManager::{row['key']}, dataManager, parent)")
    out.append("{")
    if extra == "qml":
        out.append(f'    qmlRegisterType<{cls}>("{cls}", 1, 0, "{cls}");')
    out.append("}")
    out.append("")
    out.append(f"{cls}::~{cls}() = default;")
    if row["supported"] != "all":
        types = [int(t) for t in row["supported"].split()]
        cases = "\n".join(f"    case {t}:" for t in types)
        out += ["", f"bool {cls}::isSupportedChannelType(int channelType)", "{",
                "    switch (channelType) {", cases, "        return true;",
                "    default:", "        return false;", "    }", "}"]
    if row["leds"] == "both" or extra == "talkback":
        body = []
        if extra == "talkback":
            body.append("    if (WvViewManager* views = viewManager())")
            body.append("        views->setLastTalkbackMonitorSoloOsc(viewType());")
        if row["leds"] == "both":
            body.append("    lightViewUserKeyLeds();")
        out += ["", f"void {cls}::onActivated()", "{"] + body + ["}"]
    if row["leds"] != "none" or extra == "talkback":
        body = ["    clearViewUserKeyLeds();"] if row["leds"] != "none" else []
        out += ["", f"void {cls}::onDeactivated()", "{"] + body + ["}"]
    if extra == "keeppreamp":
        out += ["", f"void {cls}::releaseTemporaryPreampControl() {{}}"]
    if extra == "temppreamp":
        out += ["", f"void {cls}::setTemporaryPreampControl(int device)", "{",
                "    qDebug() << Q_FUNC_INFO << device;",
                "    if (WvDataManager* data = dataManager())",
                "        data->sendInt32(quint32(WvDid::KDID_AppRequestTemporaryPreampControl) << 16,",
                "                        int(0x01000000u + (quint32(device) & 0xFFFF)));",
                "}"]
    if extra == "graph":
        out += ["", f"void {cls}::appDisplayGraph(const QByteArray& data)", "{",
                "    setPreviewData(data);", "}"]
    if extra == "library":
        if row["base"] == "B":
            out += ["", f"void {cls}::appDisplayLibraryData(const QByteArray& data)", "{",
                    "    m_previewData = data;", "    Q_EMIT previewDataChanged();", "}"]
        else:
            out += ["", f"void {cls}::appDisplayLibraryData(const QByteArray& data)", "{",
                    "    setPreviewData(data);", "}"]
    if extra == "eq":
        out += ["", f"int {cls}::riffToTempValues(const QByteArray& data)", "{",
                "    m_tempData = data;", "    return 0;", "}",
                "", f"void {cls}::appDisplayTempData()", "{",
                "    setPreviewData(m_tempData);", "}"]
    return "\n".join(out) + "\n"


def fix_eq_header(text):
    # The EQ library keeps the received entry until it is displayed.
    return text.replace("};\n", "\nprivate:\n    QByteArray m_tempData;\n};\n")


def factory(rows):
    out = ["// Generated by tools/gen-viewmodels.py from tools/viewmodels/viewmodels.csv.",
           "// The view-model factory: one class per view type.",
           '#include "wvviewmanager.h"', ""]
    for r in rows:
        out.append(f'#include "{folder_of(r)}/{r["cls"].lower()}.h"')
    out += ["", "WvViewModelBase* WvViewManager::createViewModel(int viewType)", "{",
            "    WvDataManager* data = m_dataManager;", "    switch (viewType) {"]
    for r in rows:
        out.append(f"    case {r['key']}:")
        if r["base"] == "C":
            out.append(f"        return new {r['cls']}(viewType, data, this);")
        else:
            out.append(f"        return new {r['cls']}(data, this);")
    out += ["    default:", "        return nullptr;", "    }", "}"]
    return "\n".join(out) + "\n"


def write(path, text, force):
    if os.path.exists(path) and not force:
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return True


def check(rows):
    ok = True
    with open(FACTORY) as f:
        if f.read() != factory(rows):
            print("factory out of date: run tools/gen-viewmodels.py")
            ok = False
    for r in rows:
        base = os.path.join(TOP, "src", folder_of(r), r["cls"].lower())
        for ext in (".h", ".cpp"):
            if not os.path.exists(base + ext):
                print("missing", base + ext)
                ok = False
    return 0 if ok else 1


def main():
    force = "--force" in sys.argv[1:]
    rows = read_table()
    if "--check" in sys.argv[1:]:
        sys.exit(check(rows))
    written = 0
    for r in rows:
        base = os.path.join(TOP, "src", folder_of(r), r["cls"].lower())
        h = header(r)
        if r["extra"] == "eq":
            h = fix_eq_header(h)
        written += write(base + ".h", h, force)
        written += write(base + ".cpp", source(r), force)
    with open(FACTORY, "w") as f:
        f.write(factory(rows))
    print(f"{written} class files written, factory rewritten")


if __name__ == "__main__":
    main()
