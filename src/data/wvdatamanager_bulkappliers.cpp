// Bulk packets of one channel: a block of 32-bit words spread over the single
// parameters of the channel's module (and the GEQ and DCA objects it feeds).
#include "wvdatamanager.h"

#include <QDebug>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "bulkblock.h"
#include "datadebugcategory.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "model/wvdca.h"
#include "model/wvgeq.h"
#include "model/wvmodule.h"


namespace {

const std::vector<quint16>& eqMembers()
{
    static const std::vector<quint16> list = expandRuns({{WvDid::KDID_EQSwitch, WvDid::KDID_EqRTAsw}});
    return list;
}

const std::vector<quint16>& afvMembers()
{
    static const std::vector<quint16> list = expandRuns({{WvDid::KDID_AFVModuleEnable, WvDid::KDID_AFVOffLevel}});
    return list;
}

const std::vector<quint16>& dyn1Members(bool extended)
{
    static const std::vector<quint16> base = expandRuns({{WvDid::KDID_Dyn1Sw, WvDid::KDID_Dyn1Sw},
                                                     {WvDid::KDID_Dyn1TriggerSel, WvDid::KDID_Dyn1TriggerSel},
                                                     {WvDid::KDID_Dyn1Type, WvDid::KDID_Dyn1Type},
                                                     {WvDid::KDID_GateThreshold, WvDid::KDID_GateDecay},
                                                     {WvDid::KDID_ExpanderThreshold, WvDid::KDID_ExpanderKnee},
                                                     {WvDid::KDID_DeesserThreshold, WvDid::KDID_DeesserCenterQ}});
    static const std::vector<quint16> ext = [] {
        std::vector<quint16> l = base;
        const std::vector<quint16> keyIn = expandRuns({{WvDid::KDID_Dyn1KeyInFilterSw, WvDid::KDID_Dyn1KeyInFilterQ}});
        l.insert(l.end(), keyIn.begin(), keyIn.end());
        return l;
    }();
    return extended ? ext : base;
}

const std::vector<quint16>& dyn2Members(bool extended)
{
    static const std::vector<quint16> base = expandRuns({{WvDid::KDID_Dyn2Sw, WvDid::KDID_Dyn2Sw},
                                                     {WvDid::KDID_Dyn2TriggerSel, WvDid::KDID_Dyn2TriggerSel},
                                                     {WvDid::KDID_Dyn2Type, WvDid::KDID_Dyn2Type},
                                                     {WvDid::KDID_CompThresh, WvDid::KDID_CompKnee},
                                                     {WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerHoldTime},
                                                     {WvDid::KDID_KeyInFilterSw, WvDid::KDID_KeyInFilterQ}});
    static const std::vector<quint16> ext = expandRuns({{WvDid::KDID_Dyn2Sw, WvDid::KDID_Dyn2Sw},
                                                    {WvDid::KDID_Dyn2TriggerSel, WvDid::KDID_Dyn2TriggerSel},
                                                    {WvDid::KDID_Dyn2Type, WvDid::KDID_Dyn2Type},
                                                    {WvDid::KDID_CompThresh, WvDid::KDID_CompKnee},
                                                    {WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerRelease},
                                                    {WvDid::KDID_KeyInFilterSw, WvDid::KDID_KeyInFilterQ}});
    return extended ? ext : base;
}

const std::vector<quint16>& muteGroupMembers()
{
    static const std::vector<quint16> list = expandRuns({{WvDid::KDID_MuteGrpAsgn01, WvDid::KDID_MuteGrpAsgn08}});
    return list;
}

// The bypass switch trails the 52-byte block; the size bound reads it as 0 (off).
const std::vector<quint16>& fxMembers()
{
    static const std::vector<quint16> list = expandRuns(
        {{WvDid::KDID_FxType, WvDid::KDID_FxMixLevel}, {WvDid::KDID_FxParam1, WvDid::KDID_FxParam8}, {WvDid::KDID_FxBypassSw, WvDid::KDID_FxBypassSw}});
    return list;
}

bool isFxParam(quint16 group)
{
    return group >= WvDid::KDID_FxParam1 && group <= WvDid::KDID_FxParam8;
}

constexpr quint32 address(quint16 group, quint16 index)
{
    return quint32(group) << 16 | index;
}

void logWrongValue(const char* applier, quint32 did, qint32 value)
{
    qCDebug(dataDebugCategory).noquote()
        << applier << "Error (Wrong value)" << QString::number(did, 16) << value;
}

constexpr int kMixType = 3;
constexpr int kMainType = 4;
constexpr int kMainGeqIndex = 22;
constexpr int kGeqBands = 31;

// The dictionary gives the block's length; a block of an index it refuses is not applied.
BulkBlock bulkBlock(const WvDataManager& m, quint16 bulkDid, quint16 index, const uchar* data)
{
    return BulkBlock::of(m.loadSetting(), bulkDid, index, data);
}

bool valid(const WvDataManager& m, quint32 did, qint32 value)
{
    const WvLoadSetting* dictionary = m.loadSetting();
    return dictionary && dictionary->isValueValid(did, value);
}

// One word per member, quiet stores, one announcement for the packet.
int applyBulkMembers(const WvDataManager& m, const char* applier, quint16 chid, const BulkBlock& block,
                     const std::vector<quint16>& members, bool validate)
{
    WvModule* module = m.moduleByChid(chid);
    if (!module || block.size() == 0)
        return -1;
    for (size_t i = 0; i < members.size(); ++i) {
        const quint16 member = members[i];
        const qint32 value = block.word(int(i));
        if (validate && !valid(m, address(member, chid), value)) {
            logWrongValue(applier, address(member, chid), value);
            continue;
        }
        module->setParamQuiet(member, value);
    }
    module->announceChange();
    return 0;
}

} // namespace

int WvDataManager::setBulkPacketEqParam(ushort chid, const uchar* data)
{
    return applyBulkMembers(*this, "setBulkPacketEqParam", chid, bulkBlock(*this, WvDid::KDID_BulkPacket_EQParm, chid, data), eqMembers(),
                            true);
}

int WvDataManager::setBulkPacketAfvParams(ushort chid, const uchar* data)
{
    return applyBulkMembers(*this, "setBulkPacketAfvParams", chid, bulkBlock(*this, WvDid::KDID_BulkPacket_AFVParams, chid, data),
                            afvMembers(), true);
}

int WvDataManager::setBulkPacketDyn1Param(ushort chid, const uchar* data, bool extended)
{
    const quint16 did = extended ? WvDid::KDID_BulkPacket_Dyn1Parm_V220 : WvDid::KDID_BulkPacket_Dyn1Parm;
    return applyBulkMembers(*this, "setBulkPacketDyn1Param", chid, bulkBlock(*this, did, chid, data), dyn1Members(extended), true);
}

int WvDataManager::setBulkPacketDyn2Param(ushort chid, const uchar* data, bool extended)
{
    const quint16 did = extended ? WvDid::KDID_BulkPacket_Dyn2Parm_v103 : WvDid::KDID_BulkPacket_Dyn2Parm;
    return applyBulkMembers(*this, "setBulkPacketDyn2Param", chid, bulkBlock(*this, did, chid, data), dyn2Members(extended), true);
}

int WvDataManager::setBulkPacketMuteGrp(ushort chid, const uchar* data)
{
    return applyBulkMembers(*this, "setBulkPacketMuteGrp", chid,
                            bulkBlock(*this, WvDid::KDID_BulkPacket_ChannelMuteGrpAssign, chid, data), muteGroupMembers(), false);
}

int WvDataManager::setBulkPacketFxParam(ushort unit, const uchar* data)
{
    constexpr int kFirstFxReturn = 512;
    const int chid = kFirstFxReturn + unit;
    qDebug() << "int WvDataManager::setBulkPacketFxParam(short unsigned int, const uchar*)" << unit << chid;
    WvModule* module = moduleByChid(chid);
    const BulkBlock block = bulkBlock(*this, WvDid::KDID_BulkPacket_FXParm, unit, data);
    if (!module || block.size() == 0)
        return -1;
    const std::vector<quint16>& members = fxMembers();
    WvDataSet* set = module->dataSet();
    for (size_t i = 0; i < members.size(); ++i) {
        const quint16 member = members[i];
        const quint32 did = address(member, unit);
        if (isFxParam(member)) {
            // Effect parameters travel as single-precision reals, stored as they come.
            const double value = block.real(int(i));
            const double old = set ? set->doubleValue(WvDid::DID(member)) : 0.0;
            qCDebug(dataDebugCategory).noquote() << "double" << i << QString::number(member, 16)
                                                 << QString::number(did, 16) << old << value;
            if (set)
                set->setDouble(WvDid::DID(member), value);
            continue;
        }
        const qint32 value = block.word(int(i));
        if (!valid(*this, did, value)) {
            logWrongValue("setBulkPacketFxParam", did, value);
            continue;
        }
        qCDebug(dataDebugCategory).noquote() << "int" << i << QString::number(member, 16) << QString::number(did, 16)
                                             << module->param(member) << value;
        module->setParamQuiet(member, value);
    }
    module->announceChange();
    return 0;
}

int WvDataManager::setBulkPacketGEqParam(ushort chid, const uchar* data)
{
    WvModule* module = moduleByChid(chid);
    if (!module)
        return -1;
    const int type = chid >> 8;
    int geqIndex = -1;
    if (type == kMixType && (chid & 0xFF) < kMainGeqIndex)
        geqIndex = chid & 0xFF;
    else if (type == kMainType)
        geqIndex = kMainGeqIndex;
    WvGEQ* geq = geqIndex >= 0 && geqIndex < m_geq.size() ? qobject_cast<WvGEQ*>(m_geq.at(geqIndex)) : nullptr;
    if (!geq) {
        qCDebug(dataDebugCategory).noquote()
            << "setBulkPacketGEqParam" << "Error (Wrong type)" << type << QString::number(chid, 16);
        return -1;
    }
    const BulkBlock block = bulkBlock(*this, WvDid::KDID_BulkPacket_GEQParm, chid, data);
    if (block.size() == 0)
        return -1;
    auto applySwitch = [&](quint16 member, int word) {
        const qint32 value = block.word(word);
        if (valid(*this, address(member, chid), value))
            module->setParam(member, value);
        else
            logWrongValue("setBulkPacketGEqParam", address(member, chid), value);
    };
    applySwitch(WvDid::KDID_GEQSwitch, 0);

    // Every mix shares the band range of the first mix's row.
    bool hasRow = false;
    const quint32 bandRow = address(WvDid::KDID_GEQMix01, 0);
    if (m_loadSetting)
        m_loadSetting->dataSize(bandRow, &hasRow);
    if (!hasRow) {
        qCDebug(dataDebugCategory).noquote() << "setBulkPacketGEqParam" << "// Error (invalid DID)"
                                             << QString::number(WvDid::KDID_GEQMix01, 16) << QString::number(0, 16);
    } else {
        const int low = m_loadSetting->minValue(bandRow);
        const int high = m_loadSetting->maxValue(bandRow);
        for (int n = 0; n < kGeqBands; ++n) {
            const qint32 gain = block.word(n + 1);
            if (gain < low || gain > high) {
                qCDebug(dataDebugCategory).noquote() << "setBulkPacketGEqParam" << "Error (Wrong value)" << n + 1 << gain;
                continue;
            }
            QList<int> bands = geq->geqCh();
            if (n >= bands.size())
                bands.resize(kGeqBands);
            bands[n] = gain;
            geq->setGeqCh(bands);
        }
    }
    applySwitch(WvDid::KDID_GEQRTASw, kGeqBands + 1);
    return 0;
}

int WvDataManager::setBulkPacketChannelDcaAssign(ushort chid, const uchar* data)
{
    const BulkBlock block = bulkBlock(*this, WvDid::KDID_BulkPacket_ChannelDCAAssign, chid, data);
    if (block.size() == 0)
        return -1;
    for (int k = 0; k < m_dcaList.size() && k < 8; ++k) {
        if (auto* dca = qobject_cast<WvDca*>(m_dcaList.at(k)))
            dca->insert(chid, block.word(k) != 0);
    }
    return 0;
}
