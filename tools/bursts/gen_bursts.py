#!/usr/bin/env python3
"""Generates the data manager's request-burst tables.

    python3 tools/bursts/gen_bursts.py           # write src/data/wvdatamanager_bursts_gen.inc
    python3 tools/bursts/gen_bursts.py --check   # only verify that the written file is current

Each burst is a fixed sequence of steps: a read of one DID address, a flush of the
pending read batches, a 32-bit write, a debug line or a call of a data-manager routine
that is not a table of its own. The sequences are written below in the order they go
on the wire. Every DID group is given by its enum key and its number; the script checks
both against src/did/wvdidenum_gen.inc and checks that the dictionary (resources/DID.csv)
knows the group, so a typo stops the script instead of reaching the console.

Steps may carry a condition that the data manager decides at run time (the model's
screen count, the supported version). Slot-card bursts are written once; their indexes
are relative to the slot (index + slot, or index + slot << 8).
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(TOP, "src", "data", "wvdatamanager_bursts_gen.inc")


class DataError(Exception):
    pass


def load_enum():
    keys = {}
    with open(os.path.join(TOP, "src", "did", "wvdidenum_gen.inc"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*(KDID_\w+)\s*=\s*0x([0-9A-Fa-f]+)", line)
            if m:
                keys[m.group(1)] = int(m.group(2), 16)
    return keys


def load_dictionary():
    groups = {}
    with open(os.path.join(TOP, "resources", "DID.csv"), encoding="utf-8") as f:
        next(f)
        for line in f:
            cols = line.rstrip("\r\n").split(",")
            if len(cols) < 4 or not cols[1]:
                continue
            did = int(cols[1], 16)
            group = did >> 16 if len(cols[1]) > 4 else did
            groups.setdefault(group, cols[3])
    return groups


ENUM = load_enum()
NAME_OF = {}
for _k, _v in ENUM.items():
    NAME_OF.setdefault(_v, _k)
DICTIONARY = load_dictionary()

# ---- step kinds, conditions, index modes, routines and texts (mirrored in C++) ----------

OPS = ["Read", "Flush", "Call", "Debug", "Write32"]
CONDS = ["Always", "VersionBelow2", "VersionFrom2", "VersionAbove0", "Screens2", "Screens3"]
MODES = ["Fixed", "PlusSlot", "PlusSlotBase"]
HOOKS = ["VersionExchange", "ConsoleStateLists", "RecorderViewModelLists"]
TEXTS = []


def text_id(text):
    if text not in TEXTS:
        TEXTS.append(text)
    return TEXTS.index(text)


def G(key, number=None):
    """A DID group by enum key (without KDID_), checked against the number when given."""
    full = "KDID_" + key
    if full not in ENUM:
        raise DataError("unknown DID key %s" % full)
    if number is not None and ENUM[full] != number:
        raise DataError("%s is 0x%04X, not 0x%04X" % (full, ENUM[full], number))
    return ENUM[full]


def H(number):
    """A DID group given by number only."""
    if number not in DICTIONARY:
        raise DataError("DID group 0x%04X is not in the dictionary" % number)
    return number


class Burst:
    def __init__(self, name):
        self.name = name
        self.steps = []

    def read(self, group, index=0, cond="Always", mode="Fixed"):
        if group not in DICTIONARY:
            raise DataError("%s: DID group 0x%04X is not in the dictionary" % (self.name, group))
        if not 0 <= index <= 0xFFFF:
            raise DataError("%s: index %d out of range" % (self.name, index))
        self.steps.append(("Read", cond, mode, group, index, 0))

    def reads(self, groups, index=0, cond="Always", mode="Fixed"):
        for g in groups:
            self.read(g, index, cond, mode)

    def flush(self, cond="Always"):
        self.steps.append(("Flush", cond, "Fixed", 0, 0, 0))

    def call(self, hook):
        self.steps.append(("Call", "Always", "Fixed", 0, 0, HOOKS.index(hook)))

    def debug(self, text, number=None):
        # group 1 marks a line that ends with the number held in index
        self.steps.append(("Debug", "Always", "Fixed", 0 if number is None else 1,
                           0 if number is None else number, text_id(text)))

    def write32(self, group, index, value):
        self.steps.append(("Write32", "Always", "Fixed", group, index, value))

    def include(self, other, cond="Always"):
        for op, c, mode, group, index, value in other.steps:
            if cond != "Always" and c != "Always" and c != cond:
                raise DataError("%s: conflicting conditions" % self.name)
            self.steps.append((op, c if c != "Always" else cond, mode, group, index, value))


# ---- channels ----------------------------------------------------------------------------

CH, STIN, FXRTN, MIX, MAIN, FXSEND, DCA, MUTEGRP = range(8)
TYPE_COUNT = [40, 2, 4, 22, 1, 4, 8, 8]


def chid(t, i):
    return t << 8 | i


def channels(*types):
    return [chid(t, i) for t in types for i in range(TYPE_COUNT[t])]


def channel_burst(t, n):
    c = chid(t, n)
    b = Burst("channel %d" % c)

    def common():
        if c >= 2048:
            return
        if t == CH:
            groups = [G("InsertPoint", 0xE10A), G("InsertSw", 0xE10B), G("SmpDelay", 0xE1C0),
                      G("DelaySw", 0xE1C1), G("MuteSw", 0xE1D2), G("SoloStat", 0xE1D3),
                      G("FaderLvl", 0xE1D1), G("DirOutAsgn", 0xE2E0), G("DirOutLevel", 0xE2E2),
                      G("ModuleLocation", 0xE3A2)]
        elif t in (STIN, FXRTN):
            groups = [0xE1D2, 0xE1D3, 0xE1D1, 0xE3A2]
        elif t == MIX:
            groups = [0xE10B, 0xE1C0, 0xE1C1, 0xE1D2, 0xE1D3, 0xE1D1, 0xE3A2]
        elif t == MAIN:
            groups = [0xE10B, 0xE1C0, 0xE1C1, 0xE1D2, 0xE1D3, 0xE1D1]
        elif t == DCA:
            groups = [0xE1D2, 0xE1D3, 0xE1D1]
        elif t == MUTEGRP:
            groups = [0xE1D2]
        else:
            groups = []
        b.reads(groups, c)

    def input_():
        if t == CH:
            b.reads([G("PhaseSw", 0xE103), G("InputCHHPF", 0xE105), G("HPF_OnOff", 0xE106),
                     G("CH_OSC_INPUT_ON_OFF", 0xE107), G("Analog_Gain_GANG_ON_OFF", 0xE109),
                     G("DTrimLvl", 0xE104)], c)
        elif t == STIN:
            b.read(0xE103, 3840 + 2 * n)
            b.read(0xE103, 3841 + 2 * n)
            b.reads([0xE107, G("ChOscInOnOff_StInR", 0xE10F), 0xE109, 0xE104,
                     G("DTrimLvl_StInR", 0xE10E)], c)
        elif t == MIX:
            b.read(0xE103, c)
        elif t == MAIN:
            b.read(0xE103, 1024)
            b.read(0xE103, 1025)

    def dyn1():
        b.reads([G("BulkPacket_Dyn1Parm", 0xB110), G("Dyn1TriggerSel", 0xE112),
                 G("Dyn1KeyInFilterSw", 0xE113), G("Dyn1KeyInFilterType", 0xE114),
                 G("Dyn1KeyInFilterFreq", 0xE115), G("Dyn1KeyInFilterQ", 0xE116)], c)

    def dyn2():
        b.read(G("BulkPacket_Dyn2Parm", 0xB190), c, cond="VersionBelow2")
        b.read(G("BulkPacket_Dyn2Parm_v103", 0xB700), c, cond="VersionFrom2")

    def eq():
        b.read(G("BulkPacket_EQParm", 0xB150), c)

    def geq():
        b.read(G("BulkPacket_GEQParm", 0xB170), c)

    def sends():
        if c >= 1536:
            return
        image, mono, st = G("Image", 0xE1E2), G("MonoSw", 0xE1E3), G("StAsgn", 0xE1D4)
        mixSend, fxSend = G("BulkPacket_MixSendParm", 0xB1F0), G("BulkPacket_FxSendParm", 0xB1F1)
        follows = G("SendFollowsChMute", 0xE272)
        if (t == CH and n < 39) or t == STIN:
            b.reads([image, mono, st, mixSend, fxSend], c)
        elif t == CH:
            b.reads([st, mixSend, fxSend], c)
        elif t == FXRTN:
            b.reads([image, mono, st], c)
            b.read(G("FxOutLevel", 0xE2B3), n)
            b.reads([mixSend, fxSend], c)
            b.flush()
        elif t == MIX:
            b.reads([st, follows, mixSend, fxSend], c)
        elif t == MAIN:
            b.read(mixSend, c)
        elif t == FXSEND:
            b.read(follows, c)

    def name():
        if t in (MIX, MAIN):
            b.read(G("SelectPortForLabel", 0xE2FA), c)
        if t != FXSEND:
            b.reads([G("ChName", 0xE2F0), G("ChColor", 0xE2F1), G("ChIcon", 0xE2F2)], c)

    def fx_unit():
        b.reads([G("FxType", 0xE2B0), G("FxInLevel", 0xE2B2), G("FxMixLevel", 0xE2B4),
                 G("FxBypassSw", 0xE2B6)], n)
        b.flush()
        first = G("FxParam1", 0xE2C0)
        if G("FxParam8", 0xE2C7) != first + 7:
            raise DataError("FX parameters are not consecutive")
        b.reads([first + k for k in range(8)], n)
        if G("RecalledFx1LibraryName", 0xE360) + 3 != G("RecalledFx4LibraryName", 0xE363):
            raise DataError("recalled FX library names are not consecutive")
        b.read(0xE360 + n, 0)

    def afv():
        if c >= 1280:
            return
        if G("AFVModuleEnable", 0xE421) + 10 != G("AFVModulestatus", 0xE42B):
            raise DataError("AFV groups are not consecutive")
        b.reads([0xE421 + k for k in range(11)], c)
        b.flush()

    def auto_fade():
        b.reads([G("AutoFade1Cmd", 0xE440), G("AutoFade1WaitTime", 0xE442),
                 G("AutoFade1FadeTime", 0xE443), G("AutoFade1TargetLevel", 0xE444),
                 G("AutoFade2Cmd", 0xE450), G("AutoFade2WaitTime", 0xE452),
                 G("AutoFade2FadeTime", 0xE453), G("AutoFade2TargetLevel", 0xE454)], c)
        b.flush()

    sections = {
        CH: [common, input_, dyn1, eq, dyn2, sends, name, afv, auto_fade],
        STIN: [common, input_, eq, sends, name, afv, auto_fade],
        FXRTN: [common, fx_unit, eq, sends, name, afv, auto_fade],
        MIX: [common, input_, eq, geq, dyn2, sends, name, afv, auto_fade],
        MAIN: [common, input_, eq, geq, dyn2, sends, name, afv, auto_fade],
        FXSEND: [sends],
        DCA: [common, name, auto_fade],
        MUTEGRP: [common, name],
    }[t]
    for s in sections:
        s()
    if t != DCA:
        b.flush()
    return b


CHANNEL_ORDER = ([(CH, i) for i in range(40)] + [(STIN, i) for i in range(2)]
                 + [(FXRTN, i) for i in range(4)] + [(FXSEND, i) for i in range(4)]
                 + [(MIX, i) for i in range(22)] + [(MAIN, 0)]
                 + [(MUTEGRP, i) for i in range(8)] + [(DCA, i) for i in range(8)])


def all_channels_tail():
    b = Burst("requestAllChannelData tail")
    fader = G("BulkPacket_Fader_CH", 0xB1D1)
    for i in (0x000, 0x100, 0x200, 0x300):
        b.read(fader, i)
    b.read(G("FaderLvl", 0xE1D1), 0x400)
    pan = G("BulkPacket_PAN_Bal_CH", 0xB1E0)
    for i in (0x000, 0x100, 0x200, 0x300):
        b.read(pan, i)
    return b


# ---- local inputs and system settings ---------------------------------------------------

def local_input_params():
    b = Burst("requestLocalInputParams")
    for cond, count in (("Screens2", 16), ("Screens3", 24)):
        for i in range(count):
            b.read(G("PAD_ON_OFF", 0xE108), i, cond)
        b.flush(cond)
        for i in range(count):
            b.read(G("PreAmpGain", 0xE100), i, cond)
            b.read(G("PhantomSw", 0xE101), i, cond)
        for i in ((0, 1) if count == 16 else (2, 3)):
            b.read(G("InstSw", 0xE102), i, cond)
        b.flush(cond)
    routing = G("InputRoutingSwitchingSw", 0xE2D7)
    for i in list(range(40)) + [40, 42]:
        b.read(routing, i)
    return b


def system_settings(local_inputs):
    b = Burst("requestSystemSettings")
    # 1. version exchange
    b.call("VersionExchange")
    # 2. dual power
    b.flush()
    b.reads([G("DualPowerEnable", 0xF2E0), G("DPVoltageError", 0xF2E1), G("DPRedundancyCheck", 0xF2E2)])
    b.flush()
    # 3. user keys and GPIO
    for k in range(18):
        b.read(G("UserKeyColorSetting", 0xF203), k)
        b.read(G("UserKeyAsign", 0xF204), k)
        b.read(G("UserKeyName", 0xF2C4), k)
    b.read(G("FootSwAsign", 0xF205))
    for i in range(8):
        b.read(G("GPIInAsign", 0xF206), i)
        b.read(G("GPIOutAsign", 0xF207), i)
    b.read(G("FootSwPolarity", 0xF208))
    b.read(G("FaderStartLevel", 0xF209))
    b.flush()
    for k in range(64):
        b.read(G("ExtUserKeyColorSetting", 0xF2C0), k)
        b.read(G("ExtUserKeyAsign", 0xF2C1), k)
        b.read(G("ExtUserKeyName", 0xF2C3), k)
    b.read(G("ExtUserKeyBtnSize", 0xF2C2))
    b.read(G("LastUdcLibNo", 0xF2C6))
    b.flush()
    mute01, solo01 = G("GPIOOutGrp_Mute01", 0xF2D0), G("GPIOOutGrp_Solo01", 0xF2D8)
    for c in channels(CH, STIN, FXRTN, MIX, MAIN, DCA):
        for g in range(8):
            b.read(mute01 + g, c)
            b.read(solo01 + g, c)
    for c in channels(MUTEGRP):
        for g in range(8):
            b.read(mute01 + g, c)
    b.flush()
    # 4. user-key LEDs
    b.flush()
    for i in range(82):
        b.read(G("LEDStatusUserSw", 0xE054), i)
    b.flush()
    for i in range(82):
        b.read(G("LEDColorUserSw", 0xE05C), i)
    b.flush()
    # 5. clock
    b.reads([G("AudioLockStatus", 0xF300), G("ClockMaster", 0xF301), G("SystemFs", 0xF302),
             G("WordSelect", 0xF304)])
    for i in range(5):
        b.read(G("ExternalFS", 0xF305), i)
    for i in range(3):
        b.read(G("ClockSyncType", 0xF307), i)
    # 6. slots, layer LEDs, master fader, delay
    for i in (0, 256):
        b.read(G("AudioInterface", 0xF310), i)
        b.read(G("LastAudioInterface", 0xF311), i)
    for i in range(7):
        b.read(G("LEDColorLayerSw", 0xE05E), i)
    b.reads([G("MasterFaderAssign", 0xF106), G("DelayStatus", 0xE1C2), G("DelayEditUnit", 0xE1C3)])
    # 7. talkback and oscillator
    b.read(G("TBSrcAsgn", 0xE30A), 0)
    b.read(0xE30A, 1)
    b.reads([G("TBPhantomSw", 0xE300), G("TBSw", 0xE301), G("TBDTrimLvl", 0xE303),
             G("Bus_TB_Dimmer_Level", 0xE304), G("OSCSw", 0xE310), G("OSCLevel", 0xE312),
             G("OSCType", 0xE313), G("OSCFreq", 0xE314)])
    tbAsgn, tbSel, oscAsgn = G("TBAsgn", 0xE302), G("TBSelectedAsgn", 0xE308), G("OSCAsgn", 0xE311)
    for c in channels(MIX):
        b.reads([tbAsgn, tbSel, oscAsgn], c)
    monDim, tbExt = G("Bus_Mon_Dimmer_Level", 0xE306), G("TBExtOutLevel", 0xE30B)
    for i in (0, 1):
        b.read(monDim, i)
        b.read(tbExt, i)
    b.reads([tbAsgn, tbSel, oscAsgn], 1024)
    b.read(oscAsgn, 1025)
    for i in (3856, 3857, 3872, 3873):
        b.read(tbSel, i)
    for i in (3840, 3856, 3857, 3872, 3873):
        b.read(G("TBKeyAsgnExt", 0xE309), i)
    for i in (7952, 7953, 7968, 7984):
        b.read(tbSel, i)
    b.reads([G("TB2DTrimLvl", 0xE30E), G("TB1Location", 0xE3A3), G("TB2Location", 0xE3A4)])
    b.flush()
    # 8. monitor and solo
    for i in range(6):
        b.reads([G("MonitorSrcAsgn", 0xE320), G("MonitorSrcAsgnR", 0xE32F),
                 G("Monitor2SrcAsgn", 0xE380), G("Monitor2SrcAsgnR", 0xE38F)], i)
    b.reads([H(g) for g in (0xE321, 0xE381, 0xE329, 0xE389, 0xE32A, 0xE38A, 0xE322, 0xE382,
                            0xE323, 0xE383, 0xE324, 0xE384, 0xE325, 0xE326, 0xE327, 0xE328,
                            0xE388, 0xE38D, 0xE333, 0xE334, 0xE335, 0xE336, 0xE38B, 0xE38E,
                            0xE390, 0xE32C, 0xE38C)])
    for g in (H(0xE391), H(0xE392)):
        b.read(g, 0)
        b.read(g, 1)
    b.reads([G("SoloMode", 0xE330), G("SoloType", 0xE331), G("SoloLevel", 0xE332)])
    b.flush()
    # 9. meters
    b.reads([G("ReferenceLevel", 0xE340), G("MeterHeadroom", 0xF011), G("MeteringPoint_CHINP", 0xF000),
             G("MeteringPoint_STIN", 0xF001), G("MeteringPoint_FXRTN", 0xF002),
             G("MeteringPoint_MIX_AuxMode", 0xF003), G("MeteringPoint_MIX_GroupMode", 0xF004),
             G("PeakHoldTime", 0xF010)])
    b.flush()
    # 10. DCA and mute-group assignment, mutes
    assignable = channels(CH, STIN, FXRTN, MIX, MAIN, DCA)
    for c in assignable:
        b.read(G("BulkPacket_ChannelDCAAssign", 0xB290), c)
    for c in assignable:
        b.read(G("BulkPacket_ChannelMuteGrpAssign", 0xB2A0), c)
    for c in assignable + channels(MUTEGRP):
        b.read(G("MuteSw", 0xE1D2), c)
    # 11. automatic mixer
    b.reads([G("AutoMixerSw", 0xE350), G("AutoMixerTopPriority", 0xE351),
             G("AutoMixerTopPriorityGroup", 0xE352)])
    for g in range(4):
        b.reads([H(0xE353), H(0xE354), H(0xE355), H(0xE356), H(0xE35A)], g)
    for c in range(16):
        b.reads([G("AutoMixerChGroup", 0xE357), G("AutoMixerChPriority", 0xE358),
                 G("AutoMixerChWeight", 0xE359)], c)
    b.read(G("AutoMixerPriorityInhibitEnable", 0xF2B5))
    b.flush()
    # 12. AFV master
    b.read(G("AFVMasterEnable", 0xE420))
    # 13. recall safe
    b.reads([G("LastSnapShotNo", 0xF231), G("SnapShotDirtyFlag", 0xF232)])
    for i in range(12):
        b.read(G("SnapShotRecallSafe", 0xF233), i)
    for c in channels(CH, STIN, FXRTN, MIX, MAIN, DCA, MUTEGRP):
        b.read(G("ModuleRecallSafeStatus", 0xF234), c)
    for g, n in ((G("ModuleLibInputSafeStatus", 0xF23C), 3), (G("ModuleLibFxRtnSafeStatus", 0xF23D), 2),
                 (G("ModuleLibOutputSafeStatus", 0xF23E), 3), (G("UDCLibRecallSafe", 0xF2C5), 3)):
        for i in range(n):
            b.read(g, i)
    b.flush()
    # 14. panel locks
    for i in range(17):
        b.read(G("KeyLockSetup", 0xF236), i)
    # 15. local inputs
    b.include(local_inputs)
    # 16. internal Dante
    b.read(G("DanteRedundant", 0xF365))
    if G("DanteDhcp", 0xF360) != 0xF360:
        raise DataError("DanteDhcp moved")
    for i in range(5):
        b.read(H(0xF360 + i), 0)
        b.read(0xF360 + i, 1)
    for g in (G("DanteMacAddress", 0xF36A), G("DanteLinkStatus", 0xF36B)):
        b.read(g, 0)
        b.read(g, 1)
    b.reads([G("DanteDeviceName", 0xF368), G("DanteModuleStatus", 0xF36C)])
    b.read(G("DanteDeviceVersion", 0xF369), 0)
    b.read(0xF369, 1)
    b.reads([G("DanteSampleRate", 0xF366), G("DanteEncoding", 0xF367), G("DanteLatency", 0xF36E),
             G("DanteClockSource", 0xF36F), G("DantePreferredLeader", 0xF371)])
    b.flush()
    # 17. external Dante
    b.reads([G("ExDanteDhcp", 0xF380), G("ExDanteMacAddress", 0xF385), G("ExDanteIPCurrent", 0xF381),
             G("ExDanteIPStatic", 0xF382), G("ExDanteSubnetMaskCurrent", 0xF383),
             G("ExDanteSubnetMaskStatic", 0xF384), G("ExDantePrimaryConsole", 0xF386),
             G("ExDanteRouting", 0xF387), G("ExDanteExtenstion96KMode", 0xF3EC)])
    b.flush()
    b.read(0xF3EC, 1)
    b.flush()
    if G("MountedExDanteCh01Gain", 0xF510) + 95 != G("MountedExDanteGPIOOut08TriggerType", 0xF56F):
        raise DataError("mounted Dante device groups are not 96")
    for m in range(4):
        b.read(G("ExDeviceUnitID", 0xF390), m, "VersionAbove0")
        for g in list(range(0xF500, 0xF510)) + list(range(0xF580, 0xF590)) + list(range(0xF510, 0xF570)):
            b.read(H(g), m, "VersionAbove0")
        b.read(G("MountedExDanteGPIOControlType", 0xF5EA), m, "VersionAbove0")
    for i in range(32):
        b.read(G("MountedExDanteGPIOInAssign", 0xF600), i, "VersionAbove0")
        b.read(G("MountedExDanteGPIOOutAssign", 0xF601), i, "VersionAbove0")
    # 18. firmware versions
    b.reads([G("FirmwareVersion", 0xF240), G("PLDVersion", 0xF242), G("FaderMCU1Version", 0xF243),
             G("FaderMCU2Version", 0xF244), G("FGPAVersion", 0xF245), G("DSPVersion", 0xF246)])
    # 19. miscellaneous
    b.reads([G("InputSourceToggleAll", 0xE0F7), G("SendsOnFaderSel", 0xE370)])
    for i in range(3):
        b.read(G("RTASwByLCDBlock", 0xE343), i)
    b.reads([G("DirOutPoint", 0xE2E1), G("FullScreenMode", 0xF238), G("StaticIP", 0xF213),
             G("SubNetMask", 0xF214), G("Gateway", 0xF215), G("NetPassword", 0xF217),
             G("MachineName", 0xF218), G("DHCP", 0xF211), G("SDInsertions", 0xF254),
             G("ParamSysVersion", 0xF23B), G("FanMode", 0xF20D), G("FanDuty", 0xF20A)])
    b.read(G("TemperatureInfo", 0xF255), 0)
    b.read(0xF255, 1)
    b.read(G("MuteGrpBlinkEnable", 0xF20F))
    b.flush()
    b.reads([G("RecOutLevel", 0xE2E3), G("PlayMode", 0xF280), G("SystemFs", 0xF302),
             G("MediaSelect", 0xF281), G("FadeTime", 0xF2B0), G("Monitor1Location", 0xE3A0),
             G("Monitor2Location", 0xE3A1)])
    b.read(G("NameDisplay_Module", 0xE2F3), 0)
    b.read(0xE2F3, 1)
    b.read(G("NameDisplay_Port", 0xE2F4))
    # 20. preferences
    b.reads([G("SnapShotStoreConfirmation", 0xF20B), G("SnapShotRecallConfirmation", 0xF20C),
             G("KeyboardType", 0xF200)])
    b.read(G("ChDispContrast", 0xF202), 0)
    b.read(0xF202, 1)
    b.read(0xF202, 2, "Screens3")
    b.reads([G("ReferenceLevel", 0xE340), G("AnalogReferenceLevel", 0xE342),
             G("OATallyInhibitEnable", 0xF2B1)])
    for i in range(3):
        b.read(G("OATallyInhibitSettings", 0xF2B2), i)
        b.read(G("DCAMUTEGRPInterlockMode", 0xF23F), i)
    b.read(G("EqParamOrder", 0xE166))
    b.flush()
    for i in range(4):
        b.read(G("Brightness", 0xF201), i)
    b.flush()
    # 21. custom layer names
    b.flush()
    for i in range(7):
        b.read(G("CustomLayerName", 0xF105), i)
    b.flush()
    # 22. closing reads
    b.call("ConsoleStateLists")
    return b


# ---- option cards and the recorder card -------------------------------------------------

def slot_version(b):
    b.read(G("SlotVersion", 0xF241), 0, mode="PlusSlot")


def slot_madi():
    b = Burst("requestSlotMadiParams")
    slot_version(b)
    b.reads([G("Madi56chMode", 0xF320), G("2xFsMadiOutputFrame", 0xF322), G("MadiEqualizerOFF", 0xF323),
             G("MadiInStat_96kFrame", 0xF324), G("MadiInStat_ChMode", 0xF325)], mode="PlusSlotBase")
    b.flush()
    return b


def slot_madi_dual(madi):
    b = Burst("requestSlotMadiDualInputParams")
    slot_version(b)
    b.read(G("MadiInputSelect", 0xF321), mode="PlusSlotBase")
    b.include(madi)
    b.flush()
    return b


def slot_dante():
    b = Burst("requestSlotDanteParams")
    slot_version(b)
    b.read(G("DanteAvailable", 0xF330), mode="PlusSlotBase")
    b.flush()
    return b


def slot_aes():
    b = Burst("requestSlotAesParams")
    slot_version(b)
    for k in range(8):
        b.read(G("JB16_SRC", 0xF341), k, mode="PlusSlotBase")
        b.read(G("JB16_LockStatus", 0xF342), k, mode="PlusSlotBase")
    b.read(G("JB16_Operating_Frequency", 0xF343), mode="PlusSlotBase")
    b.read(G("JB16_ClockLine", 0xF340), mode="PlusSlotBase")
    b.flush()
    return b


def slot_analog_out():
    b = Burst("requestSlotAnalogOutParams")
    slot_version(b)
    for k in range(16):
        b.read(G("GH16Out_Level", 0xF350), k, mode="PlusSlotBase")
    b.flush()
    return b


def slot_recorder():
    b = Burst("requestSlotRecorderParams")
    slot_version(b)
    b.debug("getXRWT32", 9731)
    b.reads([G("XRWTVersion", 0xF774), G("XRWTBusyStatus", 0xF75A),
             G("appStatusMtrSoundCheckRouting", 0xA0D2)])
    b.flush()
    return b


def slot_st2110():
    b = Burst("requestSlotSt2110Params")
    slot_version(b)
    b.debug("///// XR-VN21 Parameter REQUST /////")
    b.reads([G("XRVN21CardStatus", 0xF7A0), G("XRVN21SampleRate", 0xF7A1),
             G("XRVN21PacketTime", 0xF7A2), G("XRVN21Switch", 0xF7A3)])
    if G("XRVN21DHCP", 0xF7A4) + 8 != G("XRVN21LinkStatus", 0xF7AC):
        raise DataError("ST 2110 port groups are not nine")
    ptp = G("XRVN21PTPLockStatus", 0xF7AD)
    for p in range(3):
        b.reads([0xF7A4 + k for k in range(9)], p)
        if p > 0:
            b.read(ptp, p)
    b.read(ptp, 0)
    b.reads([G("XRVN21FanRPM", 0xF7AE), G("XRVN21FanStatus", 0xF7AF)])
    b.read(G("XRVN21SessionListNum", 0xF7B0), 0)
    b.read(0xF7B0, 1)
    b.flush()
    for e in range(128):
        b.reads([G("XRVN21SessionSrcName", 0xF7B1), G("XRVN21SessionSrcStatus", 0xF7B2),
                 G("XRVN21SessionDestName", 0xF7B3), G("XRVN21SessionDestStatus", 0xF7B4),
                 G("XRVN21SessionSrcChannelPort", 0xF7B6)], e)
        b.flush()
    warning = G("XRVN21SessionWarningString", 0xF7B5)
    for i in range(16):
        b.read(warning, i)
        if i % 4 == 3:
            b.flush()
    for i in range(16):
        b.debug(" Message Request ")
        b.read(warning, i)
    b.flush()
    b.read(G("XRVN21TPortClockStatus", 0xF7B9))
    b.flush()
    return b


def recorder_card_state():
    b = Burst("requestRecorderCardState")
    for i in range(32):
        b.read(G("XRWTRecReadyInputMoni", 0xF77C), i)
    b.reads([G("XRWTRepeat", 0xF732), G("XRWTSampleRate", 0xF767), G("XRWTBitLength", 0xF768),
             G("XRWTNamePrefix", 0xF769), G("XRWTWordStrings", 0xF76A), G("XRWTMeterChange", 0xF781),
             G("XRWTAutoRecOnOff", 0xF753), G("XRWTAutoRecRouting", 0xF754)])
    if G("XRWTPreRec", 0xF760) != 0xF760:
        raise DataError("XRWTPreRec moved")
    b.reads([H(g) for g in range(0xF760, 0xF767)])
    b.reads([G("XRWTRecordingMode", 0xF756), G("XRWTSelectedRouting", 0xF757),
             G("XRWTSelectedChModule", 0xF758)])
    b.flush()
    b.call("RecorderViewModelLists")
    b.reads([G("XRWTTransportStatus", 0xF773), G("XRWTAutoPunchOnOff", 0xF770),
             G("XRWTCounterData", 0xF734), G("XRWTRHSLOnOff", 0xF771)])
    b.write32(G("appMtrUndoRedoStatus", 0xA0D9), 0, 0)
    b.flush()
    request = G("appMtrRequest", 0xA0D1)
    b.write32(request, 0, G("appSyncMtrDisplayRepeatIN", 0xA0D4) << 16)
    b.write32(request, 0, G("appSyncMtrDisplayRepeatOut", 0xA0D5) << 16)
    return b


# ---- output -------------------------------------------------------------------------------

def build():
    spans = []  # (constant name, burst)
    channel_spans = []
    local = local_input_params()
    madi = slot_madi()
    for t, i in CHANNEL_ORDER:
        channel_spans.append((chid(t, i), channel_burst(t, i)))
    named = [
        ("kAllChannelsTail", all_channels_tail()),
        ("kLocalInputParams", local),
        ("kSystemSettings", system_settings(local)),
        ("kSlotMadi", madi),
        ("kSlotMadiDualInput", slot_madi_dual(madi)),
        ("kSlotDante", slot_dante()),
        ("kSlotAes", slot_aes()),
        ("kSlotAnalogOut", slot_analog_out()),
        ("kSlotRecorder", slot_recorder()),
        ("kSlotSt2110", slot_st2110()),
        ("kRecorderCardState", recorder_card_state()),
    ]
    lines = []
    out = lines.append
    out("// Generated by tools/bursts/gen_bursts.py; edit that and run it again.")
    out("// Request bursts as flat step tables; the step kinds and conditions are described there.")
    out("")
    out("enum BurstOp : quint8 { %s };" % ", ".join("Op%s" % o for o in OPS))
    out("enum BurstCond : quint8 { %s };" % ", ".join("Cond%s" % c for c in CONDS))
    out("enum BurstIndexMode : quint8 { %s };" % ", ".join("Index%s" % m for m in MODES))
    out("enum BurstHook : quint32 { %s };" % ", ".join("Hook%s" % h for h in HOOKS))
    out("")
    out("static const char* const kBurstTexts[] = {")
    for t in TEXTS:
        out('    "%s",' % t.replace("\\", "\\\\").replace('"', '\\"'))
    out("};")
    out("")
    out("static const BurstStep kBurstSteps[] = {")
    position = 0
    span_text = []
    chan_text = []

    def emit(title, burst):
        nonlocal position
        out("    // %s" % title)
        for op, cond, mode, group, index, value in burst.steps:
            comment = ""
            if op in ("Read", "Write32"):
                comment = " // %s" % NAME_OF.get(group, DICTIONARY.get(group, ""))
            out("    {0x%04X, %d, Op%s, Cond%s, Index%s, 0x%X},%s"
                % (group, index, op, cond, mode, value, comment))
        first = position
        position += len(burst.steps)
        return first, len(burst.steps)

    for c, burst in channel_spans:
        first, count = emit("channel 0x%03X" % c, burst)
        chan_text.append("    {0x%03X, %d, %d}," % (c, first, count))
    for name, burst in named:
        first, count = emit(burst.name, burst)
        span_text.append("static constexpr BurstSpan %s = {%d, %d};" % (name, first, count))
    out("};")
    out("")
    out("// Channels in the order of requestAllChannelData, each with its own burst.")
    out("static const ChannelBurst kChannelBursts[] = {")
    lines.extend(chan_text)
    out("};")
    out("")
    lines.extend(span_text)
    out("static constexpr int kBurstStepCount = %d;" % position)
    return "\n".join(lines) + "\n"


def main():
    try:
        text = build()
    except DataError as e:
        print("gen_bursts.py: %s" % e, file=sys.stderr)
        return 1
    if "--check" in sys.argv[1:]:
        try:
            with open(OUT, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print("gen_bursts.py: %s is not current" % os.path.relpath(OUT, TOP), file=sys.stderr)
            return 1
        return 0
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
