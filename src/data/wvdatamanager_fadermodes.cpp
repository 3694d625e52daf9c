// Fader modes: GEQ on faders with its entry guard, sends on fader and the fader
// start levels; the sends-on-fader screen on the QML side.
#include "wvdatamanager.h"

#include <QTimer>

#include "data/datadebugcategory.h"
#include "did/didaddress.h"
#include "surface/wvfaderhandler.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kGeqGuardMs = 400;
constexpr int kMixFirst = 768;
constexpr int kMixBuses = 22;
constexpr int kFxBusChidBase = 490; // bus 22-25 -> FX 1-4 (512-515)
constexpr int kLastBus = 25;

QObject* firstView(const QList<QPointer<QObject>>& views)
{
    return views.isEmpty() ? nullptr : views.first().data();
}

int busChid(int bus)
{
    return bus < kMixBuses ? kMixFirst + bus : kFxBusChidBase + bus;
}
} // namespace

int WvDataManager::setFaderMode(WvFaderHandler::FaderMode mode)
{
    if (!m_faderHandler)
        return 0;
    const int current = m_faderHandler->mode();
    if (mode == WvFaderHandler::KGeq
        && (current == WvFaderHandler::KSendsOnFader || current == WvFaderHandler::KFaderStartLevel)
        && m_faderModeTimer) {
        m_faderModeTimer->setSingleShot(true);
        m_faderModeTimer->start(kGeqGuardMs);
    }
    if (mode != WvFaderHandler::KGeq && current == WvFaderHandler::KGeq && m_fullscreenMode) {
        set_fullscreenMode(false);
        if (m_viewManager && m_viewManager->isFullscreen())
            m_viewManager->setIsFullscreen(false);
    }
    m_faderHandler->setMode(mode);
    Q_EMIT faderModeChanged();
    const quint32 did = address(WvDid::KDID_FaderMode, 0);
    m_application.requestEXWDBIUInt8(did, int(mode));
    echoUserKeyLed(did, int(mode));
    qCDebug(dataDebugCategory).noquote() << "int WvDataManager::setFaderMode(WvFaderHandler::FaderMode)"
                                         << "KDID_FaderModeを" << int(mode) << "に。";
    if (mode != WvFaderHandler::KGeq && m_geqFaderCtrl != 0) {
        m_geqFaderCtrl = 0;
        Q_EMIT geqFaderCtrlChanged(0);
    }
    const int last = m_numScreens - 1;
    if (mode != WvFaderHandler::KSendsOnFader && m_viewManager
        && m_viewManager->currentView(last) == WvViewManager::KKvSendsOnFaderView) {
        if (QObject* view = firstView(m_mainViews))
            QMetaObject::invokeMethod(view, "changePreviousView", Qt::DirectConnection,
                                      Q_ARG(QVariant, QVariant(last)));
    }
    if (mode != WvFaderHandler::KFaderStartLevel)
        Q_EMIT closeFaderStartLevelMode();
    return 0;
}

void WvDataManager::setGeqFaderCtrl(int value)
{
    if (value < 0 || value > m_numScreens || value == m_geqFaderCtrl)
        return;
    if (value == 0) {
        setFaderMode(WvFaderHandler::KNormal);
        return;
    }
    if (m_geqFaderCtrl == 0)
        setFaderMode(WvFaderHandler::KGeq);
    m_geqFaderCtrl = value;
    Q_EMIT geqFaderCtrlChanged(value);
}

void WvDataManager::enterSendsOnFader(bool doNotShow)
{
    if (m_viewManager && m_viewManager->currentView(m_numScreens - 1) == WvViewManager::KKvSendsOnFaderView)
        return;
    QObject* view = firstView(m_mainViews);
    if (!view) {
        qCDebug(dataDebugCategory) << "mainview object can't be found";
        return;
    }
    setFaderMode(WvFaderHandler::KSendsOnFader);
    if (!doNotShow)
        QMetaObject::invokeMethod(view, "showSendsOnFader", Qt::DirectConnection);
}

void WvDataManager::toggleSendsOnFader(bool sameBus, bool fromExtKey)
{
    const bool shown =
        m_viewManager && m_viewManager->currentView(m_numScreens - 1) == WvViewManager::KKvSendsOnFaderView;
    if (sameBus && (shown || fromExtKey))
        setFaderMode(WvFaderHandler::KNormal);
    else
        enterSendsOnFader(fromExtKey);
}

void WvDataManager::appSendsOnFaderStateTransition(int arg_bus)
{
    // Bus numbers past FX 4 are not buses.
    if (!m_faderHandler || arg_bus > kLastBus)
        return;
    QObject* view = firstView(m_mainViews);
    const auto show = [view]() {
        if (view)
            QMetaObject::invokeMethod(view, "showSendsOnFader", Qt::DirectConnection);
    };
    const auto leave = [this, view]() {
        m_faderHandler->setMode(WvFaderHandler::KNormal);
        if (view)
            QMetaObject::invokeMethod(view, "changePreviousView", Qt::DirectConnection, Q_ARG(QVariant, QVariant(0)));
    };
    const bool hasBus = arg_bus >= 0;
    if (m_faderHandler->mode() != WvFaderHandler::KSendsOnFader) {
        if (hasBus)
            setSendsOnFaderMix(busChid(arg_bus));
        m_faderHandler->setMode(WvFaderHandler::KSendsOnFader);
        show();
        return;
    }
    const bool shown = m_viewManager && m_viewManager->currentView(0) == WvViewManager::KKvSendsOnFaderView;
    if (!shown) {
        if (hasBus)
            setSendsOnFaderMix(busChid(arg_bus));
        show();
        return;
    }
    if (!hasBus) {
        leave();
        return;
    }
    const bool sameBus = busChid(arg_bus) == m_sendsOnFaderMix;
    setSendsOnFaderMix(busChid(arg_bus));
    if (sameBus)
        leave();
}

void WvDataManager::appFinishSendsOnFaderState()
{
    if (!m_faderHandler || m_faderHandler->mode() != WvFaderHandler::KSendsOnFader)
        return;
    m_faderHandler->setMode(WvFaderHandler::KNormal);
    if (m_viewManager && m_viewManager->currentView(0) == WvViewManager::KKvSendsOnFaderView) {
        if (QObject* view = firstView(m_mainViews))
            QMetaObject::invokeMethod(view, "changePreviousView", Qt::DirectConnection,
                                      Q_ARG(QVariant, QVariant(0)));
    }
}
