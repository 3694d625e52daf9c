// Display names of channels, buses and option cards, and the data manager's
// calls into the console-screen host and the module lookups by strip position.
#include "wvdatamanager.h"

#include <QDebug>
#include <QMetaObject>
#include <QQmlApplicationEngine>

#include "app/printsegdebug.h"
#include "app/processobjects.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvchannelname.h"
#include "model/wvchannels.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "settings/kvsyncclock.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kSlotsPerBlock = 8;
constexpr int kLayers = 7;
constexpr int kBusNames = 26;
constexpr int kMixBuses = 22;
constexpr int kDanteCard = 4;
constexpr int kRecorderCard = 7;
constexpr int kSt2110Card = 8;
constexpr int kLastCardType = 9;

// Channel counts by card type (KvSlotSetting::SlotType 0-9): 48 kHz, 96 kHz.
struct CardChannels {
    int in48, in96, out48, out96;
};
constexpr CardChannels kCardChannels[kLastCardType + 1] = {
    {0, 0, 0, 0},     // None
    {64, 32, 64, 32}, // XR-KE64/C (MADI)
    {0, 0, 0, 0},     // reserved
    {64, 32, 64, 32}, // XR-KE64/F (MADI)
    {64, 32, 64, 32}, // XR-LA64 (Dante)
    {16, 16, 16, 16}, // XR-JB16 (AES/EBU)
    {0, 0, 16, 16},   // XR-GH16/Q (analog out)
    {32, 32, 32, 32}, // XR-WT32 (recorder)
    {64, 32, 64, 32}, // XR-VN21 (ST 2110)
    {0, 0, 0, 0},     // UNKNOWN
};

QObject* firstOf(const QList<QObject*>& views)
{
    return views.isEmpty() ? nullptr : views.first();
}

// The host the screen calls go to; logs when there is none.
QObject* mainViewOrLog(const QList<QObject*>& views)
{
    QObject* view = firstOf(views);
    if (!view)
        qDebug() << "mainview object can't be found";
    return view;
}

QString chName(const WvModule* module)
{
    const WvDataSet* set = module ? module->dataSet() : nullptr;
    return set ? set->string(WvDid::KDID_ChName) : QString();
}
} // namespace

// ---------------------------------------------------------------------------
// Display names

QString WvDataManager::name(int chid)
{
    const WvModule* module = moduleByChid(chid);
    // The pool answers an unknown id with its no-assign module.
    if (!module || module->chid() != chid || chid < 0 || chid == 0xFFFF)
        return QString();
    const int type = chid >> 8;
    const int n = chid & 0xFF;
    const bool linked = module->param(WvDid::KDID_Link) != 0;
    const QString single = QString::number(n + 1);
    const QString pair = QString::number(n + 1) + QLatin1Char('-') + QString::number(n + 2);
    QString prefix;
    switch (type) {
    case WvChannels::KTYPE_CH:
        prefix = QStringLiteral("CH") + (linked ? pair : single);
        break;
    case WvChannels::KTYPE_STIN:
        prefix = QStringLiteral("ST") + single;
        break;
    case WvChannels::KTYPE_FXRTN:
        prefix = QStringLiteral("FX") + single;
        break;
    case WvChannels::KTYPE_MIX:
        prefix = QStringLiteral("MIX") + (linked ? pair : single);
        break;
    case WvChannels::KTYPE_MainLR:
        prefix = QStringLiteral("MAIN L/R");
        break;
    case WvChannels::KTYPE_DCA:
        prefix = QStringLiteral("DCA") + single;
        break;
    default: // FX send and every id from 1792 on
        break;
    }
    return prefix + QStringLiteral(": ") + chName(module);
}

QString WvDataManager::defaultBusName(int index) const
{
    if (index >= 0 && index <= 20) {
        const WvLinks* links = linkTableObject();
        if (links && links->linkStatus(index) == 1)
            return QString::number(index + 1) + QLatin1Char('-') + QString::number(index + 2);
        return QString::number(index + 1);
    }
    if (index == 21)
        return QStringLiteral("22");
    if (index >= 22 && index < kBusNames)
        return QString::number(index - 21);
    return QString();
}

void WvDataManager::setAllChannelNames()
{
    WvChannelName* names = channelNameObject();
    if (!names)
        return;
    for (int i = 0; i < kBusNames; ++i) {
        const int chid = i < kMixBuses ? WvChannels::KCHID_MIX01 + i : WvChannels::KCHID_FXRTN1 + (i - kMixBuses);
        const WvModule* module = moduleByChid(chid);
        QString text = (module && module->chid() == chid) ? chName(module) : QString();
        if (text.isEmpty())
            text = defaultBusName(i);
        names->setName(i, text);
    }
}

// ---------------------------------------------------------------------------
// Option-card slots

int WvDataManager::slotCardType(int slot) const
{
    const QList<QObject*>& cards = const_cast<WvDataManager*>(this)->slotList();
    if (slot < 0 || slot >= cards.size() || !cards.at(slot))
        return -1;
    return cards.at(slot)->property("type").toInt();
}

QString WvDataManager::slotCardName(int slotIndex)
{
    const int type = slotCardType(slotIndex);
    switch (type) {
    case -1: return QString();
    case 1: return QStringLiteral("XR-KE64/C");
    case 3: return QStringLiteral("XR-KE64/F");
    case 4: return QStringLiteral("XR-LA64");
    case 5: return QStringLiteral("XR-JB16");
    case 6: return QStringLiteral("XR-GH16/Q");
    case 7: return QStringLiteral("XR-WT32");
    case 8: return QStringLiteral("XR-VN21");
    default: return QStringLiteral("None");
    }
}

QString WvDataManager::slotCardSubName(int slotIndex)
{
    switch (slotCardType(slotIndex)) {
    case 1:
    case 3: return QStringLiteral("MADI");
    case 4: return QStringLiteral("Dante");
    case 5: return QStringLiteral("AES");
    case 6: return QStringLiteral("Analog OUT");
    case 7: return QStringLiteral("Recorder");
    case 8: return QStringLiteral("ST 2110");
    default: return QString();
    }
}

int WvDataManager::slotChannelCount(bool input, int slot, int type, int slot0Type, int systemFs,
                                    int measuredHz, bool offline)
{
    if (slot < 0 || type < 0 || type > kLastCardType)
        return -1;
    const CardChannels& c = kCardChannels[type];
    bool at96 = false;
    if (type == kDanteCard) {
        const int hz = (input && offline) ? systemFs * 1000 : measuredHz;
        if (hz >= 95041 && hz <= 96959)
            at96 = true;
        else if (hz >= 47521 && hz <= 48479)
            at96 = false;
        else
            return -1;
    } else {
        // A second recorder or ST 2110 card behind one of its kind is not served.
        if (slot == 1 && (type == kRecorderCard || type == kSt2110Card) && slot0Type == type)
            return -1;
        if (systemFs == 96)
            at96 = true;
        else if (systemFs != 48)
            return -1;
    }
    if (input)
        return at96 ? c.in96 : c.in48;
    return at96 ? c.out96 : c.out48;
}

int WvDataManager::slotChannelCountOf(bool input, int slot) const
{
    const int type = slotCardType(slot);
    if (type < 0)
        return -1;
    int systemFs = 0;
    int measuredHz = 0;
    if (QObject* clock = syncClockObject()) {
        systemFs = clock->property("systemFs").toInt();
        const QVariantList table = clock->property("externalFsTbl").toList();
        measuredHz = table.value(slot + 3).toInt();
    }
    return slotChannelCount(input, slot, type, slotCardType(0), systemFs, measuredHz, isConsoleLinkOffline());
}

int WvDataManager::slotInputChNum(int slotIndex)
{
    return slotChannelCountOf(true, slotIndex);
}

int WvDataManager::slotOutputChNum(int slotIndex)
{
    return slotChannelCountOf(false, slotIndex);
}

// ---------------------------------------------------------------------------
// Calls into the console-screen host

void WvDataManager::ulx_showMenu()
{
    if (m_viewManager && m_viewManager->currentView(0) == WvViewManager::KMenuView)
        return;
    QObject* view = mainViewOrLog(mainViews());
    if (!view)
        return;
    QMetaObject::invokeMethod(view, "showMenu");
}

void WvDataManager::debugQuitQml()
{
    qDebug() << "void WvDataManager::debugQuitQml()";
    QObject* root = nullptr;
    if (g_engine) {
        const QList<QObject*> roots = g_engine->rootObjects();
        root = roots.isEmpty() ? nullptr : roots.first();
    }
    if (!root) {
        qDebug() << "root object can't be found";
        return;
    }
    QMetaObject::invokeMethod(root, "quitQml", Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Module lookups by strip position

WvModule* WvDataManager::moduleFromIndex(int mainIndex) const
{
    const int screen = mainIndex / kSlotsPerBlock;
    const int slot = mainIndex % kSlotsPerBlock;
    if (mainIndex >= 0 && !m_isDcaSpillOverOn) {
        if (screen < m_blockIndexes.size()) {
            const int index = m_blockIndexes.at(screen);
            if (const WvBlock* b = (index >= 0 && index < m_blocks.size()) ? m_blocks.at(index) : nullptr) {
                if (WvModule* module = b->module(slot))
                    return module;
            } else {
                printSegDebug(QStringLiteral("WvModule* WvDataManager::moduleFromIndex(int) const"),
                              QStringLiteral("WvBlock invalid"), QString::number(index));
            }
        } else {
            printSegDebug(QStringLiteral("WvModule* WvDataManager::moduleFromIndex(int) const"),
                          QStringLiteral("mainindex invalid"),
                          QStringLiteral("mainindex:") + QString::number(screen) + QStringLiteral(" index:")
                              + QString::number(mainIndex));
        }
    } else if (mainIndex >= 0 && screen < m_numScreens && screen < m_dcaSpillBlocks.size()) {
        if (const WvBlock* b = m_dcaSpillBlocks.at(screen)) {
            if (WvModule* module = b->module(slot))
                return module;
        }
    }
    return moduleByChid(0xFFFF);
}

bool WvDataManager::availableToShowBussSelectWindow(int screen)
{
    if (screen < 0 || screen >= m_numScreens || m_numScreens <= 0)
        return false;
    // The current layer is the one of the block screen 0 shows.
    const int layer = m_blockIndexes.isEmpty() ? 0 : qBound(0, m_blockIndexes.first() / m_numScreens, kLayers - 1);
    const int first = (screen + m_numScreens * layer) * kSlotsPerBlock;
    for (int i = first; i < first + kSlotsPerBlock; ++i) {
        const WvModule* module = moduleFromModuleIndex(i);
        if (!module)
            continue;
        if (module->param(WvDid::KDID_ChannelType) < 5 && module->param(WvDid::KDID_Visible) != 0)
            return true;
    }
    return false;
}
