// Library and module-library blocks: a recalled library entry or whole module
// spread over the channel's module, its graphic EQ, the DCAs and the automatic
// mixer. Only the effect-library block is checked against the dictionary.
#include "wvdatamanager.h"

#include <QDebug>

#include <initializer_list>
#include <utility>
#include <vector>

#include "bulkblock.h"
#include "datadebugcategory.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "model/wvdca.h"
#include "model/wvmodule.h"
#include "names/kvautomixer.h"

namespace {
constexpr quint16 kFiller = 0;
constexpr int kFxReturnFirst = 512;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kMain = 1024;
constexpr int kAutoMixerChannels = 16;
constexpr int kGeqBands = 31;

using Layout = std::vector<quint16>;
using Run = std::pair<quint16, quint16>;

Layout join(std::initializer_list<Layout> parts)
{
    Layout out;
    for (const Layout& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Run one(quint16 g)
{
    return {g, g};
}

// The name's second word is consumed with the first.
const Layout& nameWords()
{
    static const Layout l{WvDid::KDID_ChName, kFiller};
    return l;
}

const Layout& gateMembers()
{
    static const Layout l = expandRuns({{WvDid::KDID_GateThreshold, WvDid::KDID_GateDecay}});
    return l;
}
const Layout& expanderMembers()
{
    static const Layout l = expandRuns({{WvDid::KDID_ExpanderThreshold, WvDid::KDID_ExpanderKnee}});
    return l;
}
const Layout& deesserMembers()
{
    static const Layout l = expandRuns({{WvDid::KDID_DeesserThreshold, WvDid::KDID_DeesserCenterQ}, {kFiller, 1}});
    return l;
}
const Layout& duckerMembers()
{
    static const Layout l = expandRuns({{WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerRelease}, {kFiller, 3}});
    return l;
}
const Layout& compMembers()
{
    static const Layout l = expandRuns({{WvDid::KDID_CompThresh, WvDid::KDID_CompKnee}});
    return l;
}

const Layout& dyn1ByType(qint32 type)
{
    return type == 1 ? expanderMembers() : type == 2 ? deesserMembers() : gateMembers();
}

const Layout& dyn2ByType(qint32 type)
{
    return type == 1 ? duckerMembers() : compMembers();
}

const Layout& inputLayout(int version)
{
    static const Layout base = [] {
        const Layout head = join({expandRuns({one(WvDid::KDID_DirOutAsgn), one(WvDid::KDID_DirOutLevel),
                                          {WvDid::KDID_SmpDelay, WvDid::KDID_DelaySw},
                                          {WvDid::KDID_FaderLvl, WvDid::KDID_MuteSw},
                                          {WvDid::KDID_DcaAsgn01, WvDid::KDID_DcaAsgn08},
                                          {WvDid::KDID_MuteGrpAsgn01, WvDid::KDID_MuteGrpAsgn08},
                                          one(WvDid::KDID_ModuleRecallSafeStatus)}),
                                  nameWords()});
        return join({head, expandRuns({one(WvDid::KDID_ChColor), one(WvDid::KDID_ChIcon),
                                   {WvDid::KDID_PhaseSw, WvDid::KDID_HPF_OnOff},
                                   {WvDid::KDID_Dyn1Sw, WvDid::KDID_Dyn1Type},
                                   {WvDid::KDID_GateThreshold, WvDid::KDID_GateDecay},
                                   {WvDid::KDID_ExpanderThreshold, WvDid::KDID_ExpanderKnee},
                                   {WvDid::KDID_DeesserThreshold, WvDid::KDID_DeesserCenterFreq},
                                   {WvDid::KDID_EQSwitch, WvDid::KDID_EqTypeLO},
                                   {WvDid::KDID_EqTypeHI, WvDid::KDID_EqRTAsw},
                                   {WvDid::KDID_Dyn2Sw, WvDid::KDID_KeyInFilterQ},
                                   {WvDid::KDID_CompThresh, WvDid::KDID_CompKnee}})});
    }();
    static const Layout tail = expandRuns({one(WvDid::KDID_PanBal), one(WvDid::KDID_Image), one(WvDid::KDID_MonoSw),
                                       one(WvDid::KDID_StAsgn), {WvDid::KDID_SendLvl01, WvDid::KDID_SendLvlFX4},
                                       {WvDid::KDID_SendPanMix0102, WvDid::KDID_SendPanFX4},
                                       {WvDid::KDID_SendPreMix01, WvDid::KDID_SendPreFX4},
                                       {WvDid::KDID_SendSwMix01, WvDid::KDID_SendSwMixFX4},
                                       one(WvDid::KDID_DeesserCenterQ)});
    static const Layout v0 = join({base, expandRuns({{WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerHoldTime}}), tail});
    static const Layout v1 = join({base, expandRuns({{WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerRelease}}), tail});
    static const Layout v2 = join({v1, expandRuns({{WvDid::KDID_AFVModuleEnable, WvDid::KDID_AFVOffLevel},
                                               {WvDid::KDID_AutoMixerChGroup, WvDid::KDID_AutoMixerChWeight}})});
    static const Layout v3 = join({v2, expandRuns({{WvDid::KDID_Dyn1TriggerSel, WvDid::KDID_Dyn1KeyInFilterQ}})});
    static const Layout* const all[] = {&v0, &v1, &v2, &v3};
    return *all[qBound(0, version, 3)];
}

const Layout& fxReturnLayout(bool extended)
{
    static const Layout base = join(
        {expandRuns({{WvDid::KDID_FaderLvl, WvDid::KDID_MuteSw}, {WvDid::KDID_DcaAsgn01, WvDid::KDID_DcaAsgn08},
                 {WvDid::KDID_MuteGrpAsgn01, WvDid::KDID_MuteGrpAsgn08}, one(WvDid::KDID_ModuleRecallSafeStatus)}),
         nameWords(),
         expandRuns({one(WvDid::KDID_ChColor), one(WvDid::KDID_ChIcon), {WvDid::KDID_EQSwitch, WvDid::KDID_EqTypeLO},
                 {WvDid::KDID_EqTypeHI, WvDid::KDID_EqRTAsw}, one(WvDid::KDID_PanBal), one(WvDid::KDID_Image),
                 one(WvDid::KDID_MonoSw), one(WvDid::KDID_StAsgn), {WvDid::KDID_SendLvl01, WvDid::KDID_SendLvl22},
                 {WvDid::KDID_SendPanMix0102, WvDid::KDID_SendPanMix2122},
                 {WvDid::KDID_SendPreMix01, WvDid::KDID_SendPreMix22},
                 {WvDid::KDID_SendSwMix01, WvDid::KDID_SendSwMix22}, one(WvDid::KDID_FxType),
                 {WvDid::KDID_FxInLevel, WvDid::KDID_FxMixLevel}, {WvDid::KDID_FxParam1, WvDid::KDID_FxParam8}})});
    static const Layout ext = join({base, expandRuns({{WvDid::KDID_AFVModuleEnable, WvDid::KDID_AFVOffLevel}})});
    return extended ? ext : base;
}

const Layout& outputLayout(int version)
{
    static const Layout head = join(
        {expandRuns({one(WvDid::KDID_Mix2StLvl), {WvDid::KDID_FaderLvl, WvDid::KDID_MuteSw},
                 {WvDid::KDID_DcaAsgn01, WvDid::KDID_DcaAsgn08}, {WvDid::KDID_MuteGrpAsgn01, WvDid::KDID_MuteGrpAsgn08},
                 one(WvDid::KDID_ModuleRecallSafeStatus), one(WvDid::KDID_PhaseSw)}),
         nameWords(),
         expandRuns({one(WvDid::KDID_ChColor), one(WvDid::KDID_ChIcon), {WvDid::KDID_EQSwitch, WvDid::KDID_EqTypeLO},
                 {WvDid::KDID_EqTypeHI, WvDid::KDID_EqRTAsw}, {WvDid::KDID_Dyn2Sw, WvDid::KDID_KeyInFilterQ},
                 {WvDid::KDID_CompThresh, WvDid::KDID_CompKnee}})});
    static const Layout tail = expandRuns({{WvDid::KDID_SendLvl01, WvDid::KDID_SendLvlFX4},
                                       {WvDid::KDID_SendPanMix0102, WvDid::KDID_SendPanFX4},
                                       {WvDid::KDID_SendSwMix01, WvDid::KDID_SendSwMixFX4},
                                       {WvDid::KDID_GEQSwitch, WvDid::KDID_GEQRTASw},
                                       {WvDid::KDID_GEQBand1, quint16(WvDid::KDID_GEQBand1 + kGeqBands - 1)},
                                       one(WvDid::KDID_PanBal), one(WvDid::KDID_StAsgn),
                                       {WvDid::KDID_SmpDelay, WvDid::KDID_DelaySw}});
    static const Layout v0 = join({head, expandRuns({{WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerHoldTime}}), tail});
    static const Layout v1 = join({head, expandRuns({{WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerRelease}}), tail});
    static const Layout v2 = join({v1, expandRuns({{WvDid::KDID_AFVModuleEnable, WvDid::KDID_AFVOffLevel}})});
    static const Layout* const all[] = {&v0, &v1, &v2};
    return *all[qBound(0, version, 2)];
}

bool isFxParam(quint16 g)
{
    return g >= WvDid::KDID_FxParam1 && g <= WvDid::KDID_FxParam8;
}

bool isGeqBand(quint16 g)
{
    return g >= WvDid::KDID_GEQBand1 && g < WvDid::KDID_GEQBand1 + kGeqBands;
}

bool hasGeq(int chid)
{
    return (chid >= kMixFirst && chid < kMixFirst + kMixes) || chid == kMain;
}

// Words from first on, one per member; fillers are skipped.
void storeQuiet(WvModule* module, const BulkBlock& block, int first, const Layout& members)
{
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i] != kFiller)
            module->setParamQuiet(members[i], block.word(first + int(i)));
    }
}

// The block as long as the dictionary makes the group: the length does not depend on
// the channel, while the dictionary's channel rule does not know every channel a
// recalled module can come for (an output module of an FX send).
BulkBlock blockOf(const WvDataManager& m, quint16 bulkDid, quint16 index, const uchar* data)
{
    const WvLoadSetting* dictionary = m.loadSetting();
    bool valid = false;
    const int size = dictionary ? dictionary->dataSize(quint32(bulkDid) << 16 | index, &valid) : 0;
    if (valid || !dictionary)
        return BulkBlock(data, size);
    for (const DidDictionaryRow& row : dictionary->rows()) {
        if (row.did == bulkDid)
            return BulkBlock(data, row.size);
    }
    return BulkBlock(data, 0);
}

void logError(const char* signature, int line)
{
    qCDebug(dataDebugCategory).noquote() << "ERROR" << signature << line;
}
// The module of exactly this id, for a block the dictionary knows.
WvModule* libraryModule(const WvDataManager& m, int chid, const BulkBlock& block)
{
    WvModule* module = m.moduleByChid(chid);
    return module && module->chid() == chid && block.size() > 0 ? module : nullptr;
}

enum class ModuleBlockKind { Input, FxReturn, Output };

int applyModuleBlock(WvDataManager& m, int chid, const BulkBlock& block, const Layout& layout, ModuleBlockKind kind)
{
    WvModule* module = libraryModule(m, chid, block);
    if (!module)
        return -1;
    KvAutoMixer* autoMixer = m.autoMixerObject();
    QList<QObject*>& dcas = m.dcaList();
    for (size_t i = 0; i < layout.size(); ++i) {
        const quint16 member = layout[i];
        const int word = int(i);
        if (member == kFiller)
            continue;
        const qint32 value = block.word(word);
        if (member == WvDid::KDID_ChName) {
            QByteArray bytes;
            for (int b = 0; b < 8; ++b)
                bytes.append(char(block.byte(4 * word + b)));
            bytes.replace('\0', QByteArray());
            if (WvDataSet* set = module->dataSet())
                set->setString(WvDid::KDID_ChName, QString::fromLatin1(bytes));
        } else if (member == WvDid::KDID_PhaseSw) {
            module->setParamQuiet(WvDid::KDID_PhaseSw, value & 0xFF);
            module->setParamQuiet(WvDid::KDID_PhaseSw2, value >> 8 & 0xFF);
        } else if (member >= WvDid::KDID_DcaAsgn01 && member <= WvDid::KDID_DcaAsgn08) {
            if (auto* dca = qobject_cast<WvDca*>(dcas.value(member - WvDid::KDID_DcaAsgn01)))
                dca->insert(chid, value != 0);
        } else if (kind == ModuleBlockKind::Input && chid < kAutoMixerChannels && autoMixer
                   && member >= WvDid::KDID_AutoMixerChGroup && member <= WvDid::KDID_AutoMixerChWeight) {
            // CH 1-16 keep their automatic-mixer settings in the mixer, not the module.
            if (member == WvDid::KDID_AutoMixerChGroup && autoMixer->setChGroupAt(chid, value) < 0)
                qCDebug(dataDebugCategory).noquote() << "chGroup invalid" << chid;
            else if (member == WvDid::KDID_AutoMixerChPriority)
                autoMixer->setChPriority(chid, value == 1, false);
            else if (member == WvDid::KDID_AutoMixerChWeight && autoMixer->setChWeightAt(chid, value) < 0)
                qCDebug(dataDebugCategory).noquote() << "chWeight index invalid" << chid;
        } else if (kind == ModuleBlockKind::FxReturn && isFxParam(member)) {
            if (WvDataSet* set = module->dataSet())
                set->setDouble(WvDid::DID(member), qBound(0.0, block.real(word), 1.0));
        } else if (kind == ModuleBlockKind::Output && isGeqBand(member)) {
            m.setGEqGain(chid, member - WvDid::KDID_GEQBand1, value, true);
            if (!hasGeq(chid)) {
                // A bus without a graphic EQ: the rest of the block is not for it.
                logError("int WvDataManager::setBulkPacket_ModuleLib_Output(short unsigned int, const uchar*, bool, bool)",
                         __LINE__);
                return 0;
            }
        } else {
            module->setParamQuiet(member, value);
        }
    }
    Q_EMIT m.dcaChanged(dcas);
    m.rebuildDcaHierarchy();
    module->announceChange();
    return 0;
}

// A section whose member list follows its type word: [switch], type, the type's
// list, then, where the block has them, the trigger and key-in filter words.
struct TypedSection
{
    quint16 bulkDid;
    quint16 switchDid; // 0: the block starts with the type
    quint16 typeDid;
    const Layout& (*byType)(qint32);
    const Layout* tail;
    int tailAt;
};

int applyTypedSection(WvDataManager& m, const TypedSection& section, ushort chid, const uchar* data)
{
    const BulkBlock block = blockOf(m, section.bulkDid, chid, data);
    WvModule* module = libraryModule(m, chid, block);
    if (!module)
        return -1;
    int word = 0;
    if (section.switchDid != kFiller)
        module->setParamQuiet(section.switchDid, block.word(word++));
    const qint32 type = block.word(word);
    module->setParamQuiet(section.typeDid, type);
    storeQuiet(module, block, word + 1, section.byType(type));
    if (section.tail)
        storeQuiet(module, block, section.tailAt, *section.tail);
    module->announceChange();
    return 0;
}

// A section of one fixed member list.
int applyListSection(WvDataManager& m, quint16 bulkDid, ushort chid, const uchar* data, const Layout& members)
{
    const BulkBlock block = blockOf(m, bulkDid, chid, data);
    WvModule* module = libraryModule(m, chid, block);
    if (!module)
        return -1;
    storeQuiet(module, block, 0, members);
    module->announceChange();
    return 0;
}
} // namespace

int WvDataManager::setBulkPacket_Library_Dyn1(ushort chid, const uchar* data)
{
    static const TypedSection section{WvDid::KDID_BulkPacket_LibraryDyn1, kFiller, WvDid::KDID_Dyn1Type, dyn1ByType,
                                      nullptr, 0};
    return applyTypedSection(*this, section, chid, data);
}

int WvDataManager::setBulkPacket_Library_Eq(ushort chid, const uchar* data)
{
    static const Layout members = expandRuns({{WvDid::KDID_EQBandSwLO, WvDid::KDID_EqTypeLO}, one(WvDid::KDID_EqTypeHI)});
    return applyListSection(*this, WvDid::KDID_BulkPacket_LibraryEQ, chid, data, members);
}

int WvDataManager::setBulkPacket_Library_Geq(ushort chid, const uchar* data)
{
    const BulkBlock block = blockOf(*this, WvDid::KDID_BulkPacket_LibraryGEQ, chid, data);
    if (!hasGeq(chid) || block.size() == 0) {
        logError("int WvDataManager::setBulkPacket_Library_Geq(short unsigned int, const uchar*)", __LINE__);
        return -1;
    }
    for (int band = 0; band < kGeqBands; ++band)
        setGEqGain(chid, band, block.word(band), true);
    return 0;
}

int WvDataManager::setBulkPacket_Library_Dyn2(ushort chid, const uchar* data)
{
    static const TypedSection section{WvDid::KDID_BulkPacket_LibraryDyn2, kFiller, WvDid::KDID_Dyn2Type, dyn2ByType,
                                      nullptr, 0};
    return applyTypedSection(*this, section, chid, data);
}

int WvDataManager::setBulkPacket_Library_Fx(ushort unit, const uchar* data)
{
    static const Layout members = expandRuns({one(WvDid::KDID_FxType), {WvDid::KDID_FxInLevel, WvDid::KDID_FxMixLevel},
                                          {WvDid::KDID_FxParam1, WvDid::KDID_FxParam8}});
    const BulkBlock block = blockOf(*this, WvDid::KDID_BulkPacket_LibraryFX, unit, data);
    WvModule* module = libraryModule(*this, kFxReturnFirst + unit, block);
    if (!module)
        return -1;
    WvDataSet* set = module->dataSet();
    for (size_t i = 0; i < members.size(); ++i) {
        const quint16 member = members[i];
        const int word = int(i);
        if (isFxParam(member)) {
            // Parameters are normalised reals; a value outside hints at a byte-order fault.
            double value = block.real(word);
            if (value < 0.0 || value > 1.0) {
                const bool above = value > 1.0;
                const quint32 raw = block.raw(word);
                qCDebug(dataDebugCategory).noquote()
                    << (above ? "KDID_FxParamエンディアンおかしいかも1" : "KDID_FxParamエンディアンおかしいかも0")
                    << QString::number(member, 16) << QString::number(raw, 16)
                    << QString::number(raw & 0xFF, 16) << QString::number(raw >> 8 & 0xFF, 16)
                    << QString::number(raw >> 16 & 0xFF, 16) << QString::number(raw >> 24, 16);
                value = above ? 1.0 : 0.0;
            }
            if (set)
                set->setDouble(WvDid::DID(member), value);
            continue;
        }
        const quint32 did = quint32(member) << 16 | unit;
        const qint32 value = block.word(word);
        if (m_loadSetting && m_loadSetting->isValueValid(did, value)) {
            module->setParam(member, value);
        } else {
            qCDebug(dataDebugCategory).noquote()
                << "setBulkPacket_Library_Fx" << "Error (Wrong value)" << QString::number(did, 16) << value;
        }
    }
    module->announceChange();
    return 0;
}

int WvDataManager::setBulkPacket_ModuleLib_Dyn1(ushort chid, const uchar* data, bool extended)
{
    // Every type list fills five words; the key-in filter follows at word 7.
    static const Layout keyIn = expandRuns({{WvDid::KDID_Dyn1TriggerSel, WvDid::KDID_Dyn1KeyInFilterQ}});
    static const TypedSection plain{WvDid::KDID_BulkPacket_ModuleLibDyn1, WvDid::KDID_Dyn1Sw, WvDid::KDID_Dyn1Type,
                                    dyn1ByType, nullptr, 0};
    static const TypedSection withKeyIn{WvDid::KDID_BulkPacket_ModuleLibDyn1_V220, WvDid::KDID_Dyn1Sw,
                                        WvDid::KDID_Dyn1Type, dyn1ByType, &keyIn, 7};
    return applyTypedSection(*this, extended ? withKeyIn : plain, chid, data);
}

int WvDataManager::setBulkPacket_ModuleLib_Eq(ushort chid, const uchar* data)
{
    // The dictionary's block ends before the high-pass words, which then read 0.
    static const Layout members = expandRuns({{WvDid::KDID_EQSwitch, WvDid::KDID_EqTypeLO}, one(WvDid::KDID_EqTypeHI),
                                          {WvDid::KDID_InputCHHPF, WvDid::KDID_HPF_OnOff}});
    return applyListSection(*this, WvDid::KDID_BulkPacket_ModuleLibEQ, chid, data, members);
}

int WvDataManager::setBulkPacket_ModuleLib_Geq(ushort chid, const uchar* data)
{
    const BulkBlock block = blockOf(*this, WvDid::KDID_BulkPacket_ModuleLibGEQ, chid, data);
    WvModule* module = libraryModule(*this, chid, block);
    if (!module)
        return -1;
    if (!hasGeq(chid)) {
        logError("int WvDataManager::setBulkPacket_ModuleLib_Geq(short unsigned int, const uchar*)", __LINE__);
        return 0;
    }
    module->setParamQuiet(WvDid::KDID_GEQSwitch, block.word(0));
    for (int band = 0; band < kGeqBands; ++band)
        setGEqGain(chid, band, block.word(band + 1), true);
    module->announceChange();
    return 0;
}

int WvDataManager::setBulkPacket_ModuleLib_Dyn2(ushort chid, const uchar* data)
{
    // Both type lists fill seven words; the trigger and key-in filter follow at word 9.
    static const Layout keyIn = expandRuns({{WvDid::KDID_Dyn2TriggerSel, WvDid::KDID_KeyInFilterQ}});
    static const TypedSection section{WvDid::KDID_BulkPacket_ModuleLibDyn2, WvDid::KDID_Dyn2Sw, WvDid::KDID_Dyn2Type,
                                      dyn2ByType, &keyIn, 9};
    return applyTypedSection(*this, section, chid, data);
}

int WvDataManager::setBulkPacket_ModuleLib_Input(ushort chid, const uchar* data, bool third, bool fourth, bool fifth)
{
    const int version = fifth ? 3 : fourth ? 2 : third ? 1 : 0;
    static const quint16 dids[] = {WvDid::KDID_BulkPacket_ModuleLib_Input, WvDid::KDID_BulkPacket_ModuleLib_Input_v103,
                                   WvDid::KDID_BulkPacket_ModuleLib_Input_v160,
                                   WvDid::KDID_BulkPacket_ModuleLib_Input_V220};
    return applyModuleBlock(*this, chid, blockOf(*this, dids[version], chid, data), inputLayout(version),
                            ModuleBlockKind::Input);
}

int WvDataManager::setBulkPacket_ModuleLib_Output(ushort chid, const uchar* data, bool third, bool fourth)
{
    const int version = fourth ? 2 : third ? 1 : 0;
    static const quint16 dids[] = {WvDid::KDID_BulkPacket_ModuleLib_Output, WvDid::KDID_BulkPacket_ModuleLib_Output_v103,
                                   WvDid::KDID_BulkPacket_ModuleLib_Output_v160};
    return applyModuleBlock(*this, chid, blockOf(*this, dids[version], chid, data), outputLayout(version),
                            ModuleBlockKind::Output);
}

int WvDataManager::setBulkPacket_ModuleLib_Fx(ushort unit, const uchar* data, bool extended)
{
    const quint16 did = extended ? WvDid::KDID_BulkPacket_ModuleLib_FXRTN_v160 : WvDid::KDID_BulkPacket_ModuleLib_FXRTN;
    return applyModuleBlock(*this, kFxReturnFirst + unit, blockOf(*this, did, unit, data), fxReturnLayout(extended),
                            ModuleBlockKind::FxReturn);
}
