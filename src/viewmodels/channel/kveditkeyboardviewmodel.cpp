#include "kveditkeyboardviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvchannelname.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
int s_tabIndex = 0;

constexpr int kLastCh = 39;
constexpr int kStIn1 = 256;
constexpr int kStIn2 = 257;
constexpr int kFxRtn1 = 512;
constexpr int kFxRtn4 = 515;
constexpr int kMix1 = 768;
constexpr int kMix22 = 789;
constexpr int kMain = 1024;
constexpr int kDca1 = 1536;
constexpr int kDca8 = 1543;
constexpr int kMuteGrp1 = 1792;
constexpr int kMuteGrp8 = 1799;

bool isCh(int chid)
{
    return chid >= 0 && chid <= kLastCh;
}
bool isStIn(int chid)
{
    return chid == kStIn1 || chid == kStIn2;
}
bool isFxRtn(int chid)
{
    return chid >= kFxRtn1 && chid <= kFxRtn4;
}
bool isMix(int chid)
{
    return chid >= kMix1 && chid <= kMix22;
}
bool isDca(int chid)
{
    return chid >= kDca1 && chid <= kDca8;
}
bool isMuteGrp(int chid)
{
    return chid >= kMuteGrp1 && chid <= kMuteGrp8;
}
} // namespace

KvEditKeyboardViewModel::KvEditKeyboardViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvEditKeyboardView, dataManager, parent)
{
}

KvEditKeyboardViewModel::~KvEditKeyboardViewModel() = default;

bool KvEditKeyboardViewModel::isSupportedChannelType(int channelType)
{
    return (channelType >= 0 && channelType <= 4) || channelType == 6;
}

int KvEditKeyboardViewModel::tabIndex() const
{
    return s_tabIndex;
}

void KvEditKeyboardViewModel::setTabIndex(int index)
{
    if (index == s_tabIndex)
        return;
    s_tabIndex = index;
    Q_EMIT tabIndexChanged(index);
}

void KvEditKeyboardViewModel::setColorPalletVisible(bool visible)
{
    if (visible == m_colorPalletVisible)
        return;
    m_colorPalletVisible = visible;
    Q_EMIT colorPalletVisibleChanged();
}

void KvEditKeyboardViewModel::setIconPalletVisible(bool visible)
{
    if (visible == m_iconPalletVisible)
        return;
    m_iconPalletVisible = visible;
    Q_EMIT iconPalletVisibleChanged();
}

void KvEditKeyboardViewModel::setOnlyChMix(int mode)
{
    if (mode == m_onlyChMix)
        return;
    m_onlyChMix = mode;
    Q_EMIT onlyChMixChanged();
}

void KvEditKeyboardViewModel::onDeactivated()
{
    setOnlyChMix(0);
}

void KvEditKeyboardViewModel::setupLedEncoder()
{
    setLedEncoderBlock(QList<QPair<int, int>>(8, {0, 0}), false);
}

void KvEditKeyboardViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() == 1)
        setOnlyChMix(param.first().toInt());
}

// ---------------------------------------------------------------------------
// Name, colour, icon

QString KvEditKeyboardViewModel::cutName(const QString& name)
{
    if (name.size() <= kNameLength)
        return name;
    int n = kNameLength;
    if (name.at(n - 1).isHighSurrogate())
        --n;
    return name.left(n);
}

QByteArray KvEditKeyboardViewModel::nameBlock(const QString& name)
{
    QByteArray block = cutName(name).toLatin1();
    block.resize(kNameLength + 1, '\0');
    return block;
}

void KvEditKeyboardViewModel::setChName(const QString& str)
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    // A block longer than the field reads as a second record on the console,
    // so the module keeps the same cut text that is sent.
    const QString name = cutName(str);
    const int chid = channelId();
    data->setModuleString(chid, WvDid::KDID_ChName, name);
    WvChannelName* names = data->channelNameObject();
    const int type = chid >> 8;
    if (type == WvChannels::KTYPE_MIX || type == WvChannels::KTYPE_FXRTN) {
        if (name.isEmpty())
            data->setAllChannelNames();
        else if (names && type == WvChannels::KTYPE_MIX)
            names->setName(chid - kMix1, name);
        else if (names)
            names->setFxName(chid - kFxRtn1, name);
    }
    data->sendBytes(address(WvDid::KDID_ChName, chid), nameBlock(name));
}

void KvEditKeyboardViewModel::setChColor(int colorNo)
{
    if (!dataManager())
        return;
    dataManager()->setModuleValue(channelId(), WvDid::KDID_ChColor, colorNo);
    dataManager()->sendUInt8(address(WvDid::KDID_ChColor, channelId()), colorNo);
}

void KvEditKeyboardViewModel::setChIcon(int iconNo)
{
    if (!dataManager())
        return;
    dataManager()->setModuleValue(channelId(), WvDid::KDID_ChIcon, iconNo);
    dataManager()->sendUInt8(address(WvDid::KDID_ChIcon, channelId()), iconNo);
}

// ---------------------------------------------------------------------------
// Channel stepping

int KvEditKeyboardViewModel::stepBack(int chid)
{
    return linked(chid - 2) ? chid - 2 : chid - 1;
}

int KvEditKeyboardViewModel::nextChidOnlyChMix(int chid)
{
    const int step = linked(chid) ? 2 : 1;
    const int lastCh = linked(kLastCh - 1) ? kLastCh - 1 : kLastCh;
    const int lastMix = linked(kMix22 - 1) ? kMix22 - 1 : kMix22;
    switch (m_onlyChMix) {
    case 1:
        if (chid == lastCh || (chid == kLastCh))
            return 0;
        if (chid == lastMix || chid == kMix22)
            return kMix1;
        return chid + step;
    case 2:
    case 3:
        if (isCh(chid))
            return chid >= lastCh ? kStIn1 : chid + step;
        if (isStIn(chid))
            return chid == kStIn1 ? kStIn2 : kFxRtn1;
        if (isFxRtn(chid))
            return chid < kFxRtn4 ? chid + 1 : (m_onlyChMix == 2 ? kMix1 : 0);
        if (m_onlyChMix == 2 && isMix(chid))
            return chid >= lastMix ? 0 : chid + step;
        return 0;
    case 4:
        if (isMix(chid))
            return chid >= lastMix ? kMain : chid + step;
        if (chid == kMain)
            return kDca1;
        if (isDca(chid))
            return chid < kDca8 ? chid + 1 : kMuteGrp1;
        if (isMuteGrp(chid))
            return chid < kMuteGrp8 ? chid + 1 : kMix1;
        return 0;
    default:
        return 0;
    }
}

int KvEditKeyboardViewModel::prevChidOnlyChMix(int chid)
{
    const int lastCh = linked(kLastCh - 1) ? kLastCh - 1 : kLastCh;
    const int lastMix = linked(kMix22 - 1) ? kMix22 - 1 : kMix22;
    switch (m_onlyChMix) {
    case 1:
        if (chid == kMix1)
            return lastMix;
        if (chid == 0)
            return lastCh;
        if (chid == 1 || chid == kMix1 + 1)
            return chid - 1;
        return stepBack(chid);
    case 2:
    case 3:
        if (isCh(chid)) {
            if (chid == 0)
                return m_onlyChMix == 2 ? lastMix : kFxRtn4;
            return chid == 1 ? 0 : stepBack(chid);
        }
        if (isStIn(chid))
            return chid == kStIn1 ? lastCh : kStIn1;
        if (isFxRtn(chid))
            return chid == kFxRtn1 ? kStIn2 : chid - 1;
        if (m_onlyChMix == 2 && isMix(chid)) {
            if (chid == kMix1)
                return kFxRtn4;
            return chid == kMix1 + 1 ? kMix1 : stepBack(chid);
        }
        return 0;
    case 4:
        if (isMix(chid)) {
            if (chid == kMix1)
                return kMuteGrp8;
            return stepBack(chid);
        }
        if (chid == kMain)
            return lastMix;
        if (isDca(chid))
            return chid == kDca1 ? kMain : chid - 1;
        if (isMuteGrp(chid))
            return chid == kMuteGrp1 ? kDca8 : chid - 1;
        return 0;
    default:
        return 0;
    }
}
