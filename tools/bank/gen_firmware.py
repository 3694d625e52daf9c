#!/usr/bin/env python3
"""Generates the firmware parameter tables from the DID table and the bank's registration sets.

    python3 tools/bank/gen_firmware.py           # write src/did/firmwareparams_gen.inc
    python3 tools/bank/gen_firmware.py --check   # only verify that the written file is current

Rows with hexadecimal tags take name, type, range and count from the DID's dictionary row
(resources/DID.csv) and its registered index set (tools/bank/bank-registration.txt); the types
the DID table cannot settle come from tools/bank/firmware-types.txt; the rows of HAND below are
set by hand and win over the derived fields. The table totals are checked on every run.
"""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(TOP, "src", "did", "firmwareparams_gen.inc")
sys.path.insert(0, HERE)
import gen_bank  # noqa: E402

# Tag runs in number order: (first tag, last tag); V tags count up in hexadecimal.
NUMBERING = """PARR MDLN F23B BLNK E100-E116 E120-E124 E130-E134 E140-E143 E150-E164 E166 E170-E187
E189-E18A E190-E196 E1A0-E1A6 E1B0-E1B3 E1C0-E1C3 E1D1-E1D4 E1E0-E1E3 E1F0-E20D E210-E228
E230-E24D E250-E26D E270-E272 E280-E282 E290-E297 E2A0-E2A7 E2B0-E2B6 E2C0-E2C7 E2D0-E2D9
E2E0-E2E4 E2F0-E2F2 E2F7-E2F9 E2F3-E2F6 E2FA E300-E30E E310-E314 E320-E32A E32C E32F-E336
E340-E343 E350-E35A E360-E363 E370 E380-E384 E388-E392 E3A0-E3A4 E400-E40A E420-E42B E440
E442-E444 E450 E452-E454 F000-F009 F010-F011 F100 F10A-F110 F101 F103-F107 F200-F20D F20F
F211-F219 F221-F224 F230-F236 F238-F239 F23C-F23F F251 F253 F255-F259 F271 F280-F281 F2A0
F2B0-F2B5 F2C0-F2C7 F2D0-F2E3 F300-F307 F310-F311 F320-F325 F330 F340-F343 F350 F360-F36F
F371 F373 F380-F388 F390 F392 F3EC F500-F56F F5EA F480-F48F F580-F58F F600-F601 F604-F609
F732 F753-F75A F760-F76D F770-F771 F773 F77B-F77C F782 F7A0-F7AD A2F0-A2F1 E042 V000-V002
E05E V004-V00B V00E-V016 V018-V01C E0F1 E0F3-E0F4"""

T = {"Bool": 0, "Byte": 1, "Disc": 2, "Int16": 3, "Uint16": 4, "Long": 5, "String": 8, "StrN": 11}
INT_MIN, INT_MAX = -2147483648, 2147483647

# tag: (type, name, min, max, default, count, flags); None keeps the derived field.
HAND = {
    "PARR": ("Disc", "kParmParmsReady", 0, 4, 0, 1, 8),
    "MDLN": ("Long", "kParmModelName", 0, 1, 0, 1, 0x805),
    "F23B": ("Long", "kParmParamSysVersion", INT_MIN, INT_MAX, 7, 1, 5),
    "BLNK": ("Bool", "kParmBlinkPhase", 0, 1, 0, 3, 8),
    "E100": ("Byte", "kParmPreAmpGain", 12, 66, 12, 24, 5),
    "E1D1": ("Uint16", "kParmModuleFaderLvl", 0, 1023, None, 119, 0x805),
    "F217": ("String", "kParmNetPassword", None, None, None, 16, 0x814),
    "F218": ("String", "kParmMachineName", None, None, None, 16, 0x804),
    "F258": ("Uint16", "kParmRemoteAppModules", None, None, 65535, 8, 0),
    "F100": (None, "kParmCustomLayer1Assign", None, None, None, None, None),
    "F110": (None, "kParmEZLayerAssign", None, None, None, None, None),
    "E05E": (None, "kParmLayerKeyColor", None, None, None, None, None),
    "E0F1": (None, "kParmPlayerMute", None, None, None, None, None),
    "E0F3": (None, "kParmRTOSStatus", 0, 2, 1, None, None),
    "E0F4": ("Long", "kParmQSSLoadBits", None, None, None, None, None),
    "V000": ("Byte", "kParmDSC", 0, 255, 0, 1, 0),
    "V001": ("Bool", "kParmTransportPlayStop", 0, 1, 0, 1, 0),
    "V002": ("Bool", "kParmTransportRec", 0, 1, 0, 1, 0),
    "V004": ("Long", "kParmTransferData", INT_MIN, INT_MAX, 0, 1, 0),
    "V005": ("Long", "kParmTDFormatID", INT_MIN, INT_MAX, 0, 1, 0),
    "V006": ("Bool", "kParmLayerChanged", 0, 1, 0, 1, 0),
    "V007": ("Bool", "kParmLastMonitorDimmerSw", 0, 1, 0, 1, 0),
    "V008": ("Uint16", "kParmModuleFaderLvlDisp", 0, 1023, 0, 119, 0),
    "V009": ("Byte", "kParmLastSelectedLayerNo", 0, 255, 0, 1, 4),
    "V00A": ("Uint16", "kParmModuleFaderLvlTemp", 0, 1023, 0, 119, 0),
    "V00B": ("Bool", "kParmSendOnFaderDispUpdate", 0, 1, 0, 1, 0),
    "V016": ("Byte", "kParmSystemClockMaster", 0, 255, 0, 1, 0),
    "V018": ("Byte", "kParmRecallFx", 0, 255, 255, 1, 0),
    "V019": ("Byte", "kParmSelectSwLedState", 0, 255, 0, 97, 0),
    "V01A": ("Byte", "kParmOutputMeterStatus", 0, 255, 0, 1, 0),
    "V01B": ("Byte", "kParmTempClockMaster", 0, 255, 0, 1, 0),
    "V01C": ("Uint16", "kParmFxInLevelDisp", 0, 1023, 816, 4, 0),
}
for k in range(8):
    HAND["V%03X" % (0xE + k)] = ("Long", "kParmTempFxParam%d" % (k + 1), INT_MIN, INT_MAX, 0, 48, 0x804)
for k in range(6):
    HAND["F10%X" % (0xA + k)] = (None, "kParmCustomLayer%dAssign" % (k + 2), None, None, None, None, None)

# Value counts (and the text length of StrN rows) the image layout needs: texts by their byte
# length, assignment blocks by their 16-bit words, and the console-internal blocks without a DID
# row by the size their template chunk has (tag: (max, count); None keeps the derived field).
LAYOUT = {
    "E10C": (None, 24), "E112": (None, 48), "E2D2": (None, 94), "E2D5": (None, 854),
    "E2D8": (None, 160), "E2D9": (None, 160), "E2E4": (None, 6), "E2F0": (8, 93),
    "E2F5": (8, 447), "E2F6": (8, 403), "E30C": (None, 20), "F006": (None, 38),
    "F101": (7, 1), "F104": (None, 9), "F105": (None, 120), "F110": (None, 2),
    "F204": (None, 144), "F205": (None, 8), "F206": (None, 64), "F207": (None, 64),
    "F230": (None, 33), "F2C1": (None, 512), "F2C3": (8, 64), "F2C4": (8, 18),
    "F600": (None, 256), "F601": (None, 256), "F76A": (None, 9),
}
for _t in ["E360", "E361", "E362", "E363"]:
    LAYOUT[_t] = (None, 17)
for _t in ["F100"] + ["F10%X" % k for k in range(0xA, 0x10)]:
    LAYOUT[_t] = (None, 48)

# The console's module table: channels, ST IN, FX RTN, mixes, MAIN (no MAIN R) and DCAs.
MODULE_TABLE = [(0, 47), (256, 257), (512, 515), (768, 789), (1024, 1024), (1536, 1543)]
# Descriptor ranges set by hand (tag: ranges, size, byte string).
HAND_RANGES = {
    "E1D1": (MODULE_TABLE, None, None),
    "E42B": (MODULE_TABLE, None, None),
    "F600": ([(0, 32)], 16, True),
    "F601": ([(0, 32)], 16, True),
}
# Extra table: its two leading rows, then the mounted-device block (0xF510 on), the meter
# bridge DIDs below 0xE000 and second rows of parameters that the main table also describes.
EXTRA_TAGS = ["E2D4", "F23B"]
EXTRA_RANGES = {"E2D4": [(0, 426)], "F23B": [(0, 1)]}
EXTRA_BLOCKS = [(0xF510, 0xF5FF), (0xF604, 0xF6FF), (0xA000, 0xDFFF)]
# Unregistered integer parameters described by their DID table count (router assignment).
BY_COUNT = {"E2D0", "E2D1"}
# Parameters in both tables, with the number of extra-table rows each.
SECOND_ROWS = {"E307": 1, "E308": 1, "E328": 1, "E3A3": 1, "F234": 1, "F600": 2, "F601": 2}
# No descriptor: mounted-device names, the Dante channel names (sent as their own lists) and
# the effect parameters the application keeps in V00E-V015.
NO_DESCRIPTOR = {"%04X" % d for d in list(range(0xF500, 0xF510)) + list(range(0xF480, 0xF490))
                 + list(range(0xE2C0, 0xE2C8))}
# Index sets of image chunks whose parameter has no descriptor but whose values the bank keeps:
# the texts (one field per index) and the per-FX-unit values. Kept apart from the descriptor
# tables, whose rows stay as the console has them.
NAME_LAYOUT = MODULE_TABLE + [(1792, 1799)]
IMAGE_LAYOUTS = {"E2F0": NAME_LAYOUT, "E2F5": [(0, 446)], "E2F6": [(0, 402)], "F2C3": [(0, 63)],
                 "F2C4": [(0, 17)], "F218": [(0, 0)], "F368": [(0, 0)], "F76A": [(0, 0)],
                 "F2A0": [(0, 0)]}
for _k in range(8):
    IMAGE_LAYOUTS["E2C%X" % _k] = [(0, 3)]
# Chunks that keep the table's length but whose values the RIFF reader takes in another order
# (pairs layouts, ranges it leaves out): the image writer lays their values out in the reader's
# order from the payload's start; the rest of the payload stays zero.
_PAIRS = [(0, 46), (256, 257)]
_SEND_FX = [(0, 47), (256, 257), (768, 789)]
READER_LAYOUTS = {"E109": _PAIRS, "E1E2": _PAIRS + [(512, 515)], "E1E3": _PAIRS + [(512, 515)],
                  "E10E": [(256, 257)], "E10F": [(256, 257)]}
for _k in range(4):
    for _base in (0xE206, 0xE225, 0xE266):
        READER_LAYOUTS["%04X" % (_base + _k)] = _SEND_FX
# Counts the tables must come out with.
EXPECT_TYPES = {"Bool": 217, "Byte": 207, "Disc": 145, "Int16": 32, "Uint16": 78, "Long": 56,
                "String": 11, "StrN": 55}
EXPECT_MAIN, EXPECT_MAIN_BYTE_STRINGS, EXPECT_EXTRA, EXPECT_UNDESCRIBED = 544, 28, 132, 134
EXPECT_RANGE_LISTS = 125


def tags():
    out = []
    for part in NUMBERING.split():
        a, _, b = part.partition("-")
        if not b:
            out.append(a)
            continue
        prefix = "V" if a.startswith("V") else ""
        lo = int(a[1:] if prefix else a, 16)
        hi = int(b[1:] if prefix else b, 16)
        fmt = "V%03X" if prefix else "%04X"
        out.extend(fmt % n for n in range(lo, hi + 1))
    return out


def dictionary():
    out = {}
    with open(os.path.join(TOP, "resources", "DID.csv"), encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            did = int(row["DID"][:4], 16)
            out.setdefault(did, row)
    return out


def registered_sets():
    out = {}
    with open(os.path.join(HERE, "bank-registration.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or line.startswith("!"):
                continue
            key, _, dids = line.partition(":")
            ranges = gen_bank.parse_set(key)
            for did in gen_bank.parse_dids(dids):
                out[did] = ranges
    return out


def cint(v):
    return "(-2147483647 - 1)" if v == INT_MIN else str(v)


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def tag_file(name, value):
    """Reads "<value>: <tags>" lines (tags as runs A-B, separated by commas or blanks) into
    {tag: value(text)}; later lines win."""
    out = {}
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, _, dids = line.partition(":")
            for did in gen_bank.parse_dids(",".join(dids.replace(",", " ").split())):
                out["%04X" % did] = value(key.strip())
    return out


def type_name(text):
    if text not in T:
        gen_bank.fail("firmware-types.txt: unknown type %s" % text)
    return text


FIXED_TYPES = tag_file("firmware-types.txt", type_name)
STORAGE_FLAGS = tag_file("firmware-flags.txt", int)
NAME_WORDS = ("Name", "Password", "Comment", "String")


def value_type(tag, row, size, lo, hi, signed):
    if tag in FIXED_TYPES:
        return FIXED_TYPES[tag]
    if lo is not None and 0 <= lo and hi <= 255:
        # One-byte values whatever the record size (0xE100 travels in 4 bytes). Two-valued
        # "...Type" selectors are enumerations; Disc only up to 127 since it is sign-extended.
        if lo <= 1 and hi == 1 and not row["Symbol"].endswith("Type"):
            return "Bool"
        return "Disc" if hi <= 127 else "Byte"
    if size == 1:
        return "Disc" if signed else "Byte"
    if size in (2, 4):
        if lo is not None and -32768 <= lo and hi <= 32767 and (signed or lo < 0):
            return "Int16"
        if lo is not None and 0 <= lo and hi <= 65535:
            return "Uint16"
        if size == 2:
            return "Int16" if signed else "Uint16"
        return "Long"
    counts = int(row["Counts"]) if row["Counts"].strip() else 1
    # Single texts are String; per-channel and other byte records StrN.
    if counts == 1 and any(w in row["Symbol"] for w in NAME_WORDS):
        return "String"
    return "StrN"


DEFAULT_RANGE = {"Bool": (0, 1), "Byte": (0, 255), "Disc": (0, 127), "Int16": (-32768, 32767),
                 "Uint16": (0, 65535), "Long": (INT_MIN, INT_MAX), "String": (0, 0), "StrN": (0, 0)}


def derive(tag, row, ranges):
    size = int(row["Size"]) if row and row["Size"].strip() else 0
    lo = int(row["Min"]) if row and row["Min"].strip() else None
    hi = int(row["Max"]) if row and row["Max"].strip() else None
    signed = bool(row and row["Signed"].strip())
    if row is None:
        typ = FIXED_TYPES.get(tag)
    else:
        typ = value_type(tag, row, size, lo, hi, signed)
    if lo is None:
        lo, hi = DEFAULT_RANGE.get(typ, (0, 0))
        if signed and typ == "Disc":
            lo, hi = -128, 127
    counts = int(row["Counts"]) if row and row["Counts"].strip() else 1
    count = sum(b - a + 1 for a, b in ranges) if ranges else (counts if counts > 0 else 1)
    flags = STORAGE_FLAGS.get(tag, 0)
    default = lo if lo > 0 else (hi if hi < 0 else 0)
    name = "kParm" + (row["Symbol"].replace("KDID_", "", 1) if row else tag)
    return [typ, name, lo, hi, default, count, flags], size


def check_counts(params, descs, extra):
    types = {}
    for _, _, fields in params:
        types[fields[0]] = types.get(fields[0], 0) + 1
    if types != EXPECT_TYPES:
        gen_bank.fail("type counts %s, expected %s" % (types, EXPECT_TYPES))
    described = {d[0] for d in descs} | {e[0] for e in extra}
    got = (len(descs), sum(1 for d in descs if d[4]), len(extra), len(params) - len(described))
    want = (EXPECT_MAIN, EXPECT_MAIN_BYTE_STRINGS, EXPECT_EXTRA, EXPECT_UNDESCRIBED)
    if got != want:
        gen_bank.fail("descriptor counts (main, byte strings, extra, none) %s, expected %s" % (got, want))
    multi = sorted({n for n in [d[0] for d in descs] + [e[0] for e in extra]
                    if [d[0] for d in descs + extra].count(n) > 1})
    if multi != [304, 305, 325, 376, 467, 718, 719]:
        gen_bank.fail("numbers in several descriptor rows: %s" % multi)


# Per row number, the count that decides which rows share a range list (the count before the
# image layout's corrections, so that the sharing stays as the bank was built).
SHARE_COUNT = {}


def build():
    """The firmware rows and both descriptor tables as Python data:
    params [(number, tag, [type, name, min, max, default, count, flags])],
    descs [(number, did, size, ranges, byte string, custom-layer index)], extra [(number, did,
    size, ranges, byte string)]."""
    dic = dictionary()
    regs = registered_sets()
    all_tags = tags()
    if len(all_tags) != 801:
        gen_bank.fail("numbering gives %d rows, not 801" % len(all_tags))
    params, descs, extra = [], [], []

    for number, tag in enumerate(all_tags):
        hexed = not tag.startswith("V") and all(c in "0123456789ABCDEF" for c in tag)
        row = dic.get(int(tag, 16)) if hexed else None
        ranges = regs.get(int(tag, 16)) if hexed else None
        fields, size = derive(tag, row, ranges) if hexed else ([None] * 7, 0)
        if tag in STORAGE_FLAGS and not hexed:
            fields[6] = STORAGE_FLAGS[tag]
        hand_count = HAND.get(tag, [None] * 7)[5]
        SHARE_COUNT[number] = hand_count if hand_count is not None else fields[5]
        for i, v in enumerate(LAYOUT.get(tag, [None, None])):
            if v is not None:
                fields[(3, 5)[i]] = v
        for i, v in enumerate(HAND.get(tag, [None] * 7)):
            if v is not None:
                fields[i] = v
        if None in fields:
            gen_bank.fail("row %d (%s) has no value for every field" % (number, tag))
        params.append((number, tag, fields))
        # Custom layers: eight rows under 0xF100, one per layer index.
        if hexed and (tag == "F100" or 0xF10A <= int(tag, 16) <= 0xF110):
            k = number - 421
            descs.append((number, 0xF100, 2 if k == 7 else 48, [(0, 0)] if k == 7 else [(k, k)], True, k))
            continue
        if not hexed or tag in NO_DESCRIPTOR or row is None:
            continue
        did = int(tag, 16)
        if tag in EXTRA_TAGS:
            extra.append((number, did, size, EXTRA_RANGES[tag], False))
            continue
        hand = HAND_RANGES.get(tag)
        byte_string = size not in (1, 2, 4)
        in_extra = any(a <= did <= b for a, b in EXTRA_BLOCKS)
        if byte_string or (ranges is None and (in_extra or tag in BY_COUNT)):
            # Texts are rebuilt by their owners, not walked by index.
            if byte_string and not in_extra and fields[0] in ("String", "StrN"):
                continue
            counts = int(row["Counts"]) if row["Counts"].strip() else 0
            if counts <= 0:
                continue
            ranges = [(0, counts - 1)]
        elif ranges is None:
            # Integer parameters are described by the index set the bank registers.
            continue
        if hand:
            ranges = hand[0]
            size = hand[1] or size
            byte_string = hand[2] if hand[2] is not None else byte_string
        if byte_string and not (2 <= size <= 64):
            continue
        entry = (number, did, size, ranges, byte_string, 0)
        if in_extra:
            extra.append(entry[:5])
            continue
        descs.append(entry)
        for _ in range(SECOND_ROWS.get(tag, 0)):
            extra.append(entry[:5])

    head = [e for e in extra if "%04X" % e[1] in EXTRA_TAGS]
    head.sort(key=lambda e: EXTRA_TAGS.index("%04X" % e[1]))
    extra = head + sorted((e for e in extra if "%04X" % e[1] not in EXTRA_TAGS), key=lambda e: e[0])
    check_counts(params, descs, extra)
    return params, descs, extra


def image_layouts(params, descs, extra):
    """[(number, did, ranges)] of IMAGE_LAYOUTS, checked against the rows: each stands for a row
    of an image that has no descriptor, and covers as many indexes as the chunk holds values."""
    described = {d[1] for d in descs} | {e[1] for e in extra}
    by_tag = {tag: (number, fields) for number, tag, fields in params}
    out = []
    for tag, ranges in IMAGE_LAYOUTS.items():
        number, (typ, _, _, _, _, count, flags) = by_tag[tag]
        did = int(tag, 16)
        if did in described or not flags & 5:
            gen_bank.fail("image layout of %s: the row has a descriptor or is in no image" % tag)
        want = 1 if typ == "String" else count
        if sum(b - a + 1 for a, b in ranges) != want:
            gen_bank.fail("image layout of %s covers %d indexes, the chunk holds %d"
                          % (tag, sum(b - a + 1 for a, b in ranges), want))
        out.append((number, did, ranges))
    for tag, ranges in READER_LAYOUTS.items():
        number, (typ, _, _, _, _, count, flags) = by_tag[tag]
        if not flags & 5 or sum(b - a + 1 for a, b in ranges) > count:
            gen_bank.fail("reader layout of %s: in no image, or more indexes than the chunk holds" % tag)
        out.append((number, int(tag, 16), ranges))
    return sorted(out)


def generate():
    params, descs, extra = build()
    range_lists = []

    def range_id(number, did, ranges):
        # Lists are shared within one DID area by parameters of the same type and count.
        key = (did >> 12, params[number][2][0], SHARE_COUNT[number], ranges)
        if key not in range_lists:
            range_lists.append(key)
        return range_lists.index(key)

    out = ["// Generated by tools/bank/gen_firmware.py. Do not edit.", ""]
    out.append("const FirmwareParam kFirmwareParams[] = {")
    for number, tag, (typ, name, lo, hi, default, count, flags) in params:
        out.append("    {%d, %s, kPT_%s, %s, %s, %s, %d, %d, 0x%X}," % (
            number, cstr(tag), typ, cstr(name), cint(lo), cint(hi), default, count, flags))
    out.append("};")
    out.append("const int kFirmwareParamCount = %d;" % len(params))
    out.append("")
    for d in descs + [(e[0], e[1], e[2], e[3], e[4], 0) for e in extra]:
        range_id(d[0], d[1], d[3])
    if len(range_lists) != EXPECT_RANGE_LISTS:
        gen_bank.fail("%d distinct range lists, expected %d" % (len(range_lists), EXPECT_RANGE_LISTS))
    for i, (_, _, _, ranges) in enumerate(range_lists):
        out.append("static const ParamRange kRanges%d[] = {%s {-1, -1}};" % (
            i, " ".join("{%d, %d}," % r for r in ranges)))
    out.append("")

    def emit(table, rows):
        out.append("const ParamDescriptor %s[] = {" % table)
        for number, did, size, ranges, bs, idx in rows:
            out.append("    {%s, kRanges%d, %d, 0x%08Xu, %d}," % (
                "true" if bs else "false", range_id(number, did, ranges), number, did << 16 | idx, size))
        out.append("    {false, nullptr, 0, 0, 0},")
        out.append("};")

    emit("kParamDescriptors", descs)
    out.append("const int kParamDescriptorCount = %d;" % len(descs))
    emit("kParamDescriptorsExtra", [(e[0], e[1], e[2], e[3], e[4], 0) for e in extra])
    out.append("const int kParamDescriptorExtraCount = %d;" % len(extra))
    out.append("")
    layouts = image_layouts(params, descs, extra)
    for i, (_, _, ranges) in enumerate(layouts):
        out.append("static const ParamRange kImageRanges%d[] = {%s {-1, -1}};" % (
            i, " ".join("{%d, %d}," % r for r in ranges)))
    out.append("const ParamDescriptor kImageLayouts[] = {")
    for i, (number, did, _) in enumerate(layouts):
        out.append("    {false, kImageRanges%d, %d, 0x%08Xu, 0}," % (i, number, did << 16))
    out.append("    {false, nullptr, 0, 0, 0},")
    out.append("};")
    out.append("const int kImageLayoutCount = %d;" % len(layouts))
    return "\n".join(out) + "\n"


def main():
    text = generate()
    if "--check" in sys.argv:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text:
                gen_bank.fail("%s is not current; run tools/bank/gen_firmware.py" % OUT)
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
