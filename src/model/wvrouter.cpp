#include "wvrouter.h"

#include "app/printsegdebug.h"
#include "data/wvdatamanagerflags.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"

#include <QDebug>
#include <QMetaEnum>

namespace {

struct OutBlock
{
    int first;
    int count;
    const char* text;
    const char* shortText;
};

// Indexed by OutputType 0-12.
constexpr OutBlock kBlocks[] = {
    {161, 32, "USB OUT", "US "},
    {195, 64, "Dante", "DA "},
    {259, 64, "SLOT1", "S1 "},
    {323, 64, "SLOT2", "S2 "},
    {387, 16, "ANALOG", "AN "},
    {1, 40, "DEBUG_C", "DEBUG_D"},
    {65, 22, "DEBUG_C", "DEBUG_D"},
    {87, 2, "DEBUG_C", "DEBUG_D"},
    {89, 40, "DEBUG_C", "DEBUG_D"},
    {153, 2, "DEBUG_C", "DEBUG_D"},
    {155, 2, "DEBUG_C", "DEBUG_D"},
    {403, 24, "DEBUG_C", "DEBUG_D"},
    {159, 2, "RECORDER", "RE "},
};
constexpr int kBlockCount = int(sizeof(kBlocks) / sizeof(kBlocks[0]));

bool validType(int type)
{
    return type >= 0 && type < kBlockCount;
}

void logBadType(WvRouter::OutputType type)
{
    const char* key = QMetaEnum::fromType<WvRouter::OutputType>().valueToKey(type);
    printSegDebug(QStringLiteral("static constexpr int WvRouter::routerOutNum(OutputType)"),
                  QStringLiteral("initial value"),
                  key ? QString::fromLatin1(key) : QString::number(int(type)));
}

struct OutRange
{
    int first;
    int last;
    WvRouter::OutputType type;
};

// Router output number ranges in ascending order; gaps decode as none.
constexpr OutRange kOutRanges[] = {
    {1, 64, WvRouter::KOUT_TYPE_INSRTN_CH},
    {65, 86, WvRouter::KOUT_TYPE_INSRTN_MIX},
    {87, 88, WvRouter::KOUT_TYPE_INSRTN_MAIN},
    {89, 128, WvRouter::KOUT_TYPE_CH_INP},
    {153, 154, WvRouter::KOUT_TYPE_STIN1LR_IN},
    {155, 156, WvRouter::KOUT_TYPE_STIN2LR_IN},
    {159, 160, WvRouter::KOUT_TYPE_RECORDER},
    {161, 192, WvRouter::KOUT_TYPE_USB},
    {195, 258, WvRouter::KOUT_TYPE_AOIP},
    {259, 322, WvRouter::KOUT_TYPE_SLOT1},
    {323, 386, WvRouter::KOUT_TYPE_SLOT2},
    {387, 402, WvRouter::KOUT_TYPE_ANAOUT},
    {403, 426, WvRouter::KOUT_TYPE_TIELINE},
};

const OutRange* findRange(int routerOut)
{
    for (const OutRange& r : kOutRanges) {
        if (routerOut >= r.first && routerOut <= r.last)
            return &r;
    }
    return nullptr;
}

bool inList(const QList<int>& list, int index)
{
    return index >= 0 && index < list.size();
}

// The data manager owns the module pool as a direct child.
WvResourcePool* poolOf(const QObject* owner)
{
    return owner ? owner->findChild<WvResourcePool*>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

constexpr int kMixOutFirst = 409;
constexpr int kMixOutLast = 430;
constexpr int kMainOutFirst = 431;
constexpr int kMainOutLast = 432;
constexpr int kNoLabelPort = 65535;
constexpr int kMainChid = 1024;

} // namespace

WvRouter::WvRouter(QObject* parent)
    : QObject(parent)
    , m_routers(kRouterOutCount, 0)
    , m_lock(kRouterOutCount, 0)
{
    // Placeholders until the console's lock flags arrive.
    for (int i = 0; i < kRouterOutCount; ++i)
        m_lock[i] = i & 1;
}

WvRouter::WvRouter(int screenCount, QObject* parent)
    : WvRouter(parent)
{
    Q_UNUSED(screenCount)
    m_inputB.resize(kInputBCount);
    for (int i = 0; i < kInputBCount; ++i)
        m_inputB[i] = i;
}

WvRouter::~WvRouter() = default;

int WvRouter::routerOutNum(OutputType type) const
{
    if (!validType(type)) {
        logBadType(type);
        return 0;
    }
    return kBlocks[type].count;
}

int WvRouter::routerOut(OutputType type, int channel) const
{
    if (!validType(type))
        return 0;
    return kBlocks[type].first - 1 + channel;
}

QList<int> WvRouter::outputsFedBy(int routerIn, const QList<int>& kinds, int max) const
{
    QList<int> found;
    if (routerIn <= 0)
        return found;
    for (int kind : kinds) {
        const auto type = OutputType(kind);
        const int count = routerOutNum(type);
        for (int n = 1; n <= count && found.size() < max; ++n) {
            const int out = routerOut(type, n);
            if (out >= 0 && out < m_routers.size() && m_routers.at(out) == routerIn)
                found.append(out);
        }
    }
    return found;
}

WvRouter::OutputType WvRouter::routerOutType(int routerOut) const
{
    const OutRange* r = findRange(routerOut);
    return r ? r->type : KOUT_TYPE_NONE;
}

int WvRouter::routerOutChannel(int routerOut) const
{
    const OutRange* r = findRange(routerOut);
    return r ? routerOut - r->first + 1 : 0;
}

QString WvRouter::routerOutTypeStr(OutputType type) const
{
    if (type == KOUT_TYPE_NONE)
        return QString();
    return QString::fromLatin1(validType(type) ? kBlocks[type].text : "DEBUG_C");
}

QString WvRouter::routerOutTypeShortStr(OutputType type) const
{
    if (type == KOUT_TYPE_NONE)
        return QString();
    return QString::fromLatin1(validType(type) ? kBlocks[type].shortText : "DEBUG_D");
}

int WvRouter::getChidFromRouterOut(int routerOut) const
{
    if (routerOut >= 89 && routerOut <= 128)
        return routerOut - 89;
    if (routerOut >= 153 && routerOut <= 156)
        return 3840 + (routerOut - 153);
    return kNoChid;
}

int WvRouter::getChidFromRouterIn(int routerIn) const
{
    if (routerIn >= 25 && routerIn <= 26)
        return 256;
    if (routerIn >= 27 && routerIn <= 28)
        return 257;
    if (routerIn >= 257 && routerIn <= 296)
        return routerIn - 257;
    if (routerIn >= 321 && routerIn <= 342)
        return routerIn + 447;
    if (routerIn >= 343 && routerIn <= 344)
        return kMainChid;
    if (routerIn >= 345 && routerIn <= 384)
        return routerIn - 345;
    if (routerIn >= kMixOutFirst && routerIn <= kMixOutLast)
        return routerIn + 359;
    if (routerIn >= kMainOutFirst && routerIn <= kMainOutLast)
        return kMainChid;
    return kNoChid;
}

bool WvRouter::routerAssigned(OutputType type, int routerIn) const
{
    if (!validType(type)) {
        logBadType(type);
        return false;
    }
    const OutBlock& b = kBlocks[type];
    const int end = qMin(b.first + b.count, int(m_routers.size()));
    for (int out = b.first; out < end; ++out) {
        if (m_routers.at(out) == routerIn)
            return true;
    }
    return false;
}

void WvRouter::debugShowRouting() const
{
    for (int out = 0; out < m_routers.size(); ++out)
        qDebug() << Q_FUNC_INFO << "routerOut" << out << "routerIn" << m_routers.at(out);
}

int WvRouter::routerIn(int routerOut) const
{
    return inList(m_routers, routerOut) ? m_routers.at(routerOut) : -1;
}

int WvRouter::setRouter(int routerOut, int routerIn)
{
    if (!inList(m_routers, routerOut))
        return -1;
    const int old = m_routers.at(routerOut);
    if (old == routerIn)
        return 0;
    checkSelectPortForLabel(old, routerIn, routerOut);
    m_routers[routerOut] = routerIn;
    if (!WvDataManagerFlags::initializingScreen)
        Q_EMIT routersChanged(m_routers);
    return 0;
}

int WvRouter::setRouterQuiet(int routerOut, int routerIn)
{
    if (!inList(m_routers, routerOut))
        return -1;
    m_routers[routerOut] = routerIn;
    return 0;
}

int WvRouter::setInputB(int index, int routerIn)
{
    if (!inList(m_inputB, index))
        return -1;
    if (m_inputB.at(index) != routerIn) {
        m_inputB[index] = routerIn;
        Q_EMIT inputBChanged(m_inputB);
    }
    return 0;
}

int WvRouter::setLock(int routerOut, int flag)
{
    if (!inList(m_lock, routerOut))
        return -1;
    m_lock[routerOut] = flag;
    // Always signalled: screens refresh their lock marks on every report.
    Q_EMIT lockChanged();
    return 0;
}

void WvRouter::checkSelectPortForLabel(int oldIn, int newIn, int routerOut)
{
    const bool oldMix = oldIn >= kMixOutFirst && oldIn <= kMixOutLast;
    const bool oldMain = oldIn >= kMainOutFirst && oldIn <= kMainOutLast;
    if (!oldMix && !oldMain)
        return;
    WvResourcePool* pool = poolOf(parent());
    if (!pool)
        return;

    if (oldMix) {
        const int mixChid = oldIn + 359;
        WvModule* mix = pool->moduleByChid(mixChid);
        if (!mix)
            return;
        if (mix->param(WvDid::KDID_LinkedWithPrev) != 0) {
            // Right half of a stereo pair: the pair's label port lives in the left module.
            const int leftChid = oldIn + 358;
            WvModule* left = pool->moduleByChid(leftChid);
            if (left && left->param(WvDid::KDID_SelectPortForLabel) == routerOut
                && newIn != oldIn - 1) {
                left->setParam(WvDid::KDID_SelectPortForLabel, kNoLabelPort);
                qDebug() << Q_FUNC_INFO << leftChid << "L side label port removed" << oldIn
                         << routerOut;
            }
        } else if (mix->param(WvDid::KDID_SelectPortForLabel) == routerOut
                   && (mix->param(WvDid::KDID_Link) == 0 || newIn != oldIn + 1)) {
            mix->setParam(WvDid::KDID_SelectPortForLabel, kNoLabelPort);
            qDebug() << Q_FUNC_INFO << mixChid << "label port removed" << oldIn << routerOut;
        }
        return;
    }

    if (newIn >= kMainOutFirst && newIn <= kMainOutLast)
        return;
    WvModule* main = pool->moduleByChid(kMainChid);
    if (main && main->param(WvDid::KDID_SelectPortForLabel) == routerOut) {
        main->setParam(WvDid::KDID_SelectPortForLabel, kNoLabelPort);
        qDebug() << Q_FUNC_INFO << "main bus label port removed" << oldIn << routerOut;
    }
}
