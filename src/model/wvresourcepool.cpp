#include "model/wvresourcepool.h"

#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"

#include <QQmlEngine>

namespace {

QList<int> buildCreationList()
{
    QList<int> ids;
    for (int kind = WvChannels::KTYPE_CH; kind <= WvChannels::KTYPE_MuteGrp; ++kind) {
        const auto type = WvChannels::Type(kind);
        const int start = WvChannels::chStart(type);
        for (int i = 0; i < WvChannels::numChannels(type); ++i)
            ids.append(start + i);
    }
    ids.append(WvChannels::KCHID_NoAsgn);
    return ids;
}

bool isLinkedKind(int kind)
{
    return kind == WvChannels::KTYPE_STIN || kind == WvChannels::KTYPE_FXRTN
        || kind == WvChannels::KTYPE_MainLR;
}

} // namespace

const QList<int>& WvResourcePool::creationList()
{
    static const QList<int> ids = buildCreationList();
    return ids;
}

WvResourcePool::WvResourcePool(QObject* parent)
    : QObject(parent)
{
    const QList<int>& ids = creationList();
    m_modules.reserve(ids.size());
    for (int chid : ids) {
        auto* module = new WvModule(this);
        module->setChid(chid);
        module->setRouterIn(0);
        module->setParam(WvDid::KDID_ChannelType, (chid >> 8) & 0xFF);
        module->setParam(WvDid::KDID_ChannelId, chid & 0xFF);
        module->setParam(WvDid::KDID_LinkedWithPrev, 0);
        module->setParam(WvDid::KDID_Link, isLinkedKind(chid >> 8) ? 1 : 0);
        module->setStringValue(WvDid::KDID_ModuleName, WvModule::defaultName(chid, false, false));
        QQmlEngine::setObjectOwnership(module, QQmlEngine::CppOwnership);
        m_modules.insert(chid, module);
    }

    if (WvModule* none = m_modules.value(kNoAssign)) {
        if (WvDataSet* set = none->dataSet())
            set->setString(WvDid::KDID_ChName, QStringLiteral("NoAssign"));
        none->setParamQuiet(WvDid::KDID_ChColor, 0);
        none->setParamQuiet(WvDid::KDID_ChIcon, 0);
        none->setParamQuiet(WvDid::KDID_MuteSw, 0);
    }
}

WvResourcePool::~WvResourcePool() = default;

void WvResourcePool::setInputSrcAll(QObject* src)
{
    for (int chid : creationList()) {
        if (WvModule* module = m_modules.value(chid))
            module->setInputSrc(src);
    }
}

void WvResourcePool::setInputSrcRAll(QObject* src)
{
    for (int chid : creationList()) {
        if (WvModule* module = m_modules.value(chid))
            module->setInputSrcR(src);
    }
}
