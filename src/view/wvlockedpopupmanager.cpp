#include "wvlockedpopupmanager.h"

#include <QTimer>

namespace {
const char* const kPopupTexts[] = {
    "SYSTEM ALL Locked",
    "LCD Section Locked",
    "Fader Control Locked",
    "Mute Button Locked",
    "USER Button Locked",
    "LAYER Button Locked",
    "HOME Button Locked",
    "MENU Button Locked",
    "Network Control Locked",
    "GPIO Control Locked",
    "FOOT SW Control Locked",
    "SOLO Button Locked",
    "SEL Button Locked",
    "SENDS ON FADER Locked",
    "TALKBACK Button Locked",
    "Contrast / Brightness Locked",
};

QTimer* singleShot(QObject* parent, int ms)
{
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}
} // namespace

WvLockedPopupManager::WvLockedPopupManager(QObject* parent)
    : QObject(parent)
    , m_guardTimer(singleShot(this, kGuardMs))
    , m_countTimer(singleShot(this, kWindowMs))
    , m_windowTimer(singleShot(this, kWindowMs))
{
    connect(m_guardTimer, &QTimer::timeout, this, &WvLockedPopupManager::guardTimerExpired);
    connect(m_countTimer, &QTimer::timeout, this, &WvLockedPopupManager::countTimerExpired);
    connect(m_windowTimer, &QTimer::timeout, this, &WvLockedPopupManager::popupClosed);
}

WvLockedPopupManager::~WvLockedPopupManager() = default;

QString WvLockedPopupManager::popupText(int type)
{
    if (type < 0 || type >= int(std::size(kPopupTexts)))
        return {};
    return QString::fromLatin1(kPopupTexts[type]);
}

bool WvLockedPopupManager::isGuardRunning() const
{
    return m_guardTimer->isActive();
}

bool WvLockedPopupManager::isWindowRunning() const
{
    return m_windowTimer->isActive();
}

void WvLockedPopupManager::lockedKeyPressed(int type)
{
    // No caller passes a negative type; treat it like one above the table.
    if (type < KSystemAll || type > KContrastBrightness)
        return;
    if (type == m_suppressedType && m_guardTimer->isActive())
        return;
    if (m_windowTimer->isActive() && type == m_currentType) {
        ++m_repeatCount;
    } else {
        m_currentType = type;
        Q_EMIT showPopupRequest(eLockType(type));
        m_repeatCount = 0;
        m_countTimer->start(kWindowMs);
        m_windowTimer->start(kWindowMs);
    }
    if (m_repeatCount > kMaxRepeats)
        m_suppressedType = type;
}

void WvLockedPopupManager::countTimerExpired()
{
    if (m_repeatCount > kMaxRepeats)
        m_suppressedType = m_currentType;
}

void WvLockedPopupManager::popupClosed()
{
    if (m_suppressedType >= 0)
        m_guardTimer->start(kGuardMs);
    m_repeatCount = 0;
    m_currentType = -1;
}

void WvLockedPopupManager::guardTimerExpired()
{
    m_suppressedType = -1;
}
