#include "wvchedit_rta.h"

#include <QDebug>
#include <QMetaObject>

#include "data/wvdatamanager.h"
#include "surface/wvrtadatamanager.h"

namespace {
// Logs a call the analyser manager cannot take instead of dropping it unseen.
template <typename... Args>
bool call(WvDataManager* data, const char* member, Args... args)
{
    WvRtaDataManager* rta = data ? data->rta() : nullptr;
    if (!rta) {
        qWarning() << "analyser manager missing for" << member;
        return false;
    }
    if (!QMetaObject::invokeMethod(rta, member, Qt::DirectConnection, args...)) {
        qWarning() << "WvRtaDataManager has no" << member;
        return false;
    }
    return true;
}
} // namespace

namespace WvChEditRta {
bool appRtaSw(WvDataManager* data)
{
    WvRtaDataManager* rta = data ? data->rta() : nullptr;
    return rta && rta->appRTAsw();
}

void setAppRtaSw(WvDataManager* data, bool on)
{
    call(data, "setAppRtaSw", Q_ARG(bool, on));
}

void setAppRtaSelect(WvDataManager* data, int chid)
{
    call(data, "setAppRtaSelect", Q_ARG(int, chid));
}

bool startRta(WvDataManager* data, int lcd, int chid)
{
    bool started = false;
    return call(data, "startRta", Q_RETURN_ARG(bool, started), Q_ARG(int, lcd), Q_ARG(int, chid)) && started;
}

void stopRta(WvDataManager* data, int lcd)
{
    call(data, "stopRta", Q_ARG(int, lcd));
}
} // namespace WvChEditRta
