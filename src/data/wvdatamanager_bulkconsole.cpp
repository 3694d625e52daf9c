// Bulk packets that carry one parameter for many channels at once: faders,
// solo, sends, switches, the router, fixed buses, links and the automatic mixer.
#include "wvdatamanager.h"

#include <QDebug>

#include "app/printsegdebug.h"
#include "bulkblock.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvautomixer.h"
#include "settings/wvsolosetting.h"

namespace {

constexpr int kChannels = 40;
constexpr int kChannelPairs = 39;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kFxSendFirst = 1280;
constexpr int kFxSends = 4;
constexpr int kMain = 1024;
constexpr int kStereoInFirst = 256;
constexpr int kFxReturnFirst = 512;
constexpr int kShadowOffset = 0x5000;
constexpr quint16 kNoShadow = 0xFFFF;

// Channels of each type a fader packet covers (types 0-7).
constexpr int kFaderCounts[] = {40, 2, 4, 22, 1, 4, 8, 8};

// One word per channel: a range of words and the channel id of its first word.
struct Span
{
    int firstWord;
    int count;
    int firstChid;
};

// Entry order of the 77 send levels of one bus.
constexpr Span kSendSpans[] = {
    {0, kChannels, 0}, {48, 2, kStereoInFirst}, {50, 4, kFxReturnFirst}, {54, kMixes, kMixFirst}, {76, 1, kMain}};
constexpr Span kOscSpans[] = {{0, kChannels, 0}, {48, 2, kStereoInFirst}};
constexpr Span kInsertSpans[] = {{0, kChannels, 0}, {48, kMixes, kMixFirst}, {70, 1, kMain}};
constexpr Span kDirOutSpans[] = {{0, kChannels, 0}};

// Router outputs that also carry an input source: CH 1-40 and the stereo-input halves.
constexpr int kChannelOutFirst = 89;
constexpr int kStereoHalfOutFirst = 153;
constexpr int kStereoHalfFirst = 3840;
constexpr int kStereoHalves = 4;
constexpr int kRouterOutputs = 427;

// Words of the automatic-mixer packet.
constexpr int kAmOn = 0;
constexpr int kAmTopPriorityOn = 1;
constexpr int kAmTopPriorityGroup = 2;
constexpr int kAmGroupOn = 3;
constexpr int kAmGroupPriority = 7;
constexpr int kAmGroupBpf = 11;
constexpr int kAmGroupRelease = 15;
constexpr int kAmChGroup = 19;
constexpr int kAmChPriority = 35;
constexpr int kAmChWeight = 51;
constexpr int kAmGroupBpfOn = 67;
constexpr int kAmGroups = 4;
constexpr int kAmChannels = 16;

// The module of chid, which a word of a table reaches with setParam.
void setModuleParam(const WvDataManager& m, int chid, int did, int value)
{
    if (WvModule* module = m.moduleByChid(chid))
        module->setParam(did, value);
}

quint16 u16At(const BulkBlock& block, int entry)
{
    return quint16(block.byte(2 * entry) | block.byte(2 * entry + 1) << 8);
}

// Applies word spans of a switch table to the modules and the bank.
template <size_t N>
void applySpans(const WvDataManager& m, const BulkBlock& block, const Span (&spans)[N], int did)
{
    for (const Span& span : spans) {
        for (int i = 0; i < span.count; ++i) {
            const int word = span.firstWord + i;
            if (!block.has(word))
                return;
            const int chid = span.firstChid + i;
            const qint32 value = block.word(word);
            setModuleParam(m, chid, did, value);
            if (g_didbank)
                g_didbank->setValue(quint16(did), quint16(chid), value);
        }
    }
}

void reportShortList(const char* what, int index)
{
    printSegDebug(QStringLiteral("int WvDataManager::setBulkPacketAutoMixerParams(const uchar*)"),
                  QString::fromLatin1(what), QString::number(index));
}

} // namespace

int WvDataManager::setBulkPacketFader(int type, const uchar* data)
{
    if (type < 0 || type >= int(std::size(kFaderCounts)))
        return 0;
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_Fader_CH, quint16(type << 8), data);
    for (int i = 0; i < kFaderCounts[type] && block.has(i); ++i)
        setModuleParam(*this, (type << 8) + i, WvDid::KDID_FaderLvl, block.word(i));
    return 0;
}

int WvDataManager::setBulkPacketSolo(int type, const uchar* data)
{
    if (type < 0 || type >= int(std::size(kFaderCounts)) || !m_solo)
        return 0;
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_Solo_CH, 0, data);
    // Only the input channels come this way; their pairs are link entries 0-38.
    const int count = type == 0 ? kChannels : kFaderCounts[type];
    constexpr int kLinkMixFirst = 39;
    for (int i = 0; i < count && block.has(i); ++i) {
        const int chid = (type << 8) + i;
        // The left half's entry of the pair this channel would be the right half of.
        int entry = -1;
        if (type == 0 && i >= 1 && i <= kChannelPairs)
            entry = i - 1;
        else if (type == 3 && i >= 1 && i < kMixes)
            entry = kLinkMixFirst + i - 1;
        // The right half of a linked pair never keeps a solo state of its own,
        // whatever its own word says.
        const bool rightHalf = entry >= 0 && m_linkList.value(entry, false);
        m_solo->setChannelSolo(chid, !rightHalf && block.word(i) != 0);
    }
    return 0;
}

int WvDataManager::setBulkPacketSendLvlXX(ushort bus, const uchar* data)
{
    int sendDid = -1;
    if (bus >= kMixFirst && bus < kMixFirst + kMixes)
        sendDid = WvDid::KDID_SendLvl01 + (bus - kMixFirst);
    else if (bus >= kFxSendFirst && bus < kFxSendFirst + kFxSends)
        sendDid = WvDid::KDID_SendLvlFX1 + (bus - kFxSendFirst);
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_SendLvlXX, bus, data);
    if (sendDid < 0 || block.size() == 0)
        return 0;
    const quint16 shadow = sendDid >= 0 ? quint16(sendDid - kShadowOffset) : kNoShadow;
    for (const Span& span : kSendSpans) {
        for (int i = 0; i < span.count; ++i) {
            const int entry = span.firstWord + i;
            if (2 * entry + 2 > block.size())
                return 0;
            const int chid = span.firstChid + i;
            const int level = u16At(block, entry);
            setModuleParam(*this, chid, sendDid, level);
            // The shadow copy stays in the application; the link only logs it.
            m_application.requestEXWDBIInt32(quint32(shadow) << 16 | quint32(chid), level);
        }
    }
    return 0;
}

int WvDataManager::setBulkPacketAfvModuleStatus(const uchar* data)
{
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_AFVModuleStatus, 0, data);
    constexpr int kPairs = 25;
    constexpr quint16 kEnd = 0xFFFF;
    for (int p = 0; p < kPairs && 4 * p + 4 <= block.size(); ++p) {
        const quint16 chid = u16At(block, 2 * p);
        if (chid == kEnd)
            break;
        const int status = u16At(block, 2 * p + 1);
        setModuleParam(*this, chid, WvDid::KDID_AFVModulestatus, status);
        m_application.requestEXWDBIInt32(quint32(WvDid::KDID_OnlyEmberAFVModulestatus) << 16 | chid, status);
    }
    return 0;
}

int WvDataManager::setBulkPacketOscInput(const uchar* data)
{
    qDebug() << "int WvDataManager::setBulkPacketOscInput(const uchar*)";
    applySpans(*this, BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_OSC_Input, 0, data), kOscSpans,
               WvDid::KDID_CH_OSC_INPUT_ON_OFF);
    return 0;
}

int WvDataManager::setBulkPacketInsertSw(const uchar* data)
{
    qDebug() << "int WvDataManager::setBulkPacketInsertSw(const uchar*)";
    applySpans(*this, BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_InsertSw, 0, data), kInsertSpans,
               WvDid::KDID_InsertSw);
    return 0;
}

int WvDataManager::setBulkPacketDirOutAsgn(const uchar* data)
{
    qDebug() << "int WvDataManager::setBulkPacketDirOutAsgn(const uchar*)";
    applySpans(*this, BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_DirOutAsgn, 0, data), kDirOutSpans,
               WvDid::KDID_DirOutAsgn);
    return 0;
}

int WvDataManager::setBulkPacketRouterAsgn(const uchar* data)
{
    qDebug() << "int WvDataManager::setBulkPacketRouterAsgn(const uchar*)";
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_RouterAsgn, 0, data);
    if (!m_router || block.size() == 0)
        return 0;
    for (int j = 0; j < kRouterOutputs && block.has(j); ++j) {
        const qint32 routerIn = block.word(j);
        m_router->setRouterQuiet(j, routerIn);
        int target = -1;
        if (j >= kChannelOutFirst && j < kChannelOutFirst + kChannels)
            target = j - kChannelOutFirst;
        else if (j >= kStereoHalfOutFirst && j < kStereoHalfOutFirst + kStereoHalves)
            target = kStereoHalfFirst + (j - kStereoHalfOutFirst);
        if (target < 0)
            continue;
        applyModuleInputSource(target, routerIn, true);
        if (g_didbank)
            g_didbank->setValue(WvDid::KDID_RouterAsgn, quint16(j), routerIn);
    }
    Q_EMIT m_router->routersChanged(m_router->routers());
    return 0;
}

int WvDataManager::setBulkPacketBussFixed(const uchar* data)
{
    // The dictionary keys this block by bus, not by the index the packet comes with.
    constexpr int kBlockBytes = 4 * kMixes;
    const BulkBlock block(data, kBlockBytes);
    if (block.size() == 0)
        return 0;
    for (int i = 0; i < kMixes && i < m_bussFixed.size() && block.has(i); ++i)
        m_bussFixed[i] = block.word(i) != 0;
    constexpr int kFixedSendType = 2;
    for (int i = 0; i < m_sendType.size() && i < m_bussFixed.size(); ++i)
        m_sendType[i] = m_bussFixed.at(i) ? kFixedSendType : 0;
    Q_EMIT sendTypeChanged(m_sendType);
    Q_EMIT bussFixedChanged(m_bussFixed);
    // Moves the sends-on-fader selection off a bus that is now fixed.
    setSendsOnFaderMix(m_sendsOnFaderMix);
    return 0;
}

int WvDataManager::setBulkPacketStLink(const uchar* data)
{
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_STLink_CHMix, 0, data);
    if (block.size() == 0)
        return 0;
    constexpr int kMixPairWordFirst = 47;
    constexpr int kMixPairs = kMixes - 1;
    for (int n = 0; n < kChannelPairs && n < m_linkList.size(); ++n)
        m_linkList[n] = block.word(n) != 0;
    for (int k = 0; k < kMixPairs && kChannelPairs + k < m_linkList.size(); ++k)
        m_linkList[kChannelPairs + k] = block.word(kMixPairWordFirst + k) != 0;
    rebuildSendsIndexes();
    Q_EMIT linkChanged(m_linkList);
    if (m_linkTable)
        m_linkTable->updateAllList(m_linkList);
    setAllChannelNames();
    return 0;
}

int WvDataManager::setBulkPacketAutoMixerParams(const uchar* data)
{
    const BulkBlock block = BulkBlock::of(m_loadSetting, WvDid::KDID_BulkPacket_AutoMixerParams, 0, data);
    KvAutoMixer* mixer = m_autoMixer;
    if (!mixer || block.size() == 0)
        return 0;
    mixer->setIsOn(block.word(kAmOn) == 1);
    mixer->setIsTopPriorityOn(block.word(kAmTopPriorityOn) == 1);
    mixer->setTopPriorityGroup(block.word(kAmTopPriorityGroup));
    for (int g = 0; g < kAmGroups; ++g) {
        if (g >= mixer->isGroupOn().size())
            reportShortList("isGroupOn invalid", g);
        mixer->setIsGroupOn(g, block.word(kAmGroupOn + g) == 1);
    }
    for (int g = 0; g < kAmGroups; ++g)
        mixer->setIsGroupPriorityOn(g, block.word(kAmGroupPriority + g) == 1);
    for (int g = 0; g < kAmGroups; ++g) {
        if (mixer->setGroupBpfAt(g, block.word(kAmGroupBpf + g)) < 0)
            reportShortList("groupBpf invalid", g);
    }
    for (int g = 0; g < kAmGroups; ++g) {
        if (mixer->setGroupReleaseTimeAt(g, block.word(kAmGroupRelease + g)) < 0)
            reportShortList("groupReleaseTime invalid", g);
    }
    for (int c = 0; c < kAmChannels; ++c) {
        if (mixer->setChGroupAt(c, block.word(kAmChGroup + c)) < 0)
            reportShortList("chGroup invalid", c);
    }
    for (int c = 0; c < kAmChannels; ++c)
        mixer->setChPriority(c, block.word(kAmChPriority + c) == 1, false);
    for (int c = 0; c < kAmChannels; ++c) {
        if (mixer->setChWeightAt(c, block.word(kAmChWeight + c)) < 0)
            reportShortList("chWeight index invalid", c);
    }
    // Any non-zero word turns a band-pass switch on.
    for (int g = 0; g < kAmGroups; ++g) {
        if (mixer->setIsGroupBpfOnAt(g, block.word(kAmGroupBpfOn + g) != 0) < 0)
            reportShortList("isGroupBpfOn invalid", g);
    }
    return 0;
}
