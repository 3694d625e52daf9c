#include "did/wvdid.h"

#include "app/printsegdebug.h"

#include <QtQml/qqml.h>

#include "did/wvdidtables_gen.inc"

namespace {

WvDid::DID entryOf(const QList<int>& table, int index, const char* signature)
{
    if (index >= 0 && index < table.size())
        return WvDid::DID(table[index]);
    printSegDebug(QString::fromLatin1(signature), QStringLiteral("Index invalid"), QString::number(index));
    return WvDid::KDID_Invalid;
}

} // namespace

WvDid::WvDid(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<WvDid::DID>("WvDid::DID");
    qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
}

WvDid::~WvDid() = default;

WvDid::DID WvDid::sendLevelCh(int index)
{
    return entryOf(sendLevelDids, index, "static WvDid::DID WvDid::sendLevelCh(int)");
}

WvDid::DID WvDid::sendPanMixCh(int index)
{
    return entryOf(sendPanDids, index, "static WvDid::DID WvDid::sendPanMixCh(int)");
}

int WvDid::sendPanMixIndex(WvDid::DID did)
{
    return int(sendPanDids.indexOf(int(did)));
}

WvDid::DID WvDid::sendPreMixCh(int index)
{
    return entryOf(sendPreDids, index, "static WvDid::DID WvDid::sendPreMixCh(int)");
}

WvDid::DID WvDid::sendSwMixCh(int index)
{
    return entryOf(sendSwDids, index, "static WvDid::DID WvDid::sendSwMixCh(int)");
}

WvDid::DID WvDid::gEQMix(int index) const
{
    return entryOf(geqMixDids, index, "WvDid::DID WvDid::gEQMix(int) const");
}

WvDid::DID WvDid::dcaAssign(int index)
{
    return entryOf(dcaAssignDids, index, "static WvDid::DID WvDid::dcaAssign(int)");
}

QList<int> WvDid::geq()
{
    return geqMixDids;
}

uint16_t WvDid::fxReturnSendDid(uint16_t did, int channelId)
{
    constexpr int kFxRtnType = 2;
    if (((channelId >> 8) & 0xFF) != kFxRtnType)
        return did;
    const bool fxSend = (did >= KDID_SendLvlFX1 && did <= KDID_SendLvlFX4)
        || (did >= KDID_SendPreFX1 && did <= KDID_SendPreFX4)
        || (did >= KDID_SendSwMixFX1 && did <= KDID_SendSwMixFX4);
    return fxSend ? uint16_t(did + 4) : did;
}
