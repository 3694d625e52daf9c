#include "wvkeyhandler.h"

#include <iterator>

WvKeyHandler::WvKeyHandler(QObject* parent)
    : QObject(parent)
{
}

WvKeyHandler::~WvKeyHandler() = default;

int WvKeyHandler::isLocked(int item) const
{
    if (m_keyLockSetup.isEmpty())
        return 0;
    if (m_keyLockSetup.at(0))
        return quint8(m_keyLockSetup.at(0));
    if (item >= 0 && item < m_keyLockSetup.size() && m_keyLockSetup.size() > 1
        && m_keyLockSetup.at(item))
        return quint8(m_keyLockSetup.at(1));
    return 0;
}

void WvKeyHandler::setKeyLockSetup(const QByteArray& lockSetup)
{
    m_keyLockSetup = lockSetup.left(17);
    if (m_keyLockSetup.size() < 17)
        m_keyLockSetup.append(QByteArray(17 - m_keyLockSetup.size(), '\0'));
}

int WvKeyHandler::miscKeyState(int key) const
{
    return (key == KMiscHome || key == KMiscMenu) ? m_miscKeyStates[key] : 0;
}

void WvKeyHandler::setMiscKeyState(int key, int state)
{
    if (key == KMiscHome || key == KMiscMenu)
        m_miscKeyStates[key] = state;
}

int WvKeyHandler::setUserKeyLedStatus(int led, int status)
{
    if (led < 0 || led >= m_userKeyLeds.size() || m_userKeyLeds.at(led) == status)
        return 0;
    m_userKeyLeds[led] = status;
    Q_EMIT userKeyLedStatusChanged(led, uchar(status));
    return 1;
}

int WvKeyHandler::userKeyLedStatus(int led) const
{
    return (led >= 0 && led < m_userKeyLeds.size()) ? m_userKeyLeds.at(led) : 0;
}

QList<bool> WvKeyHandler::keyLock() const
{
    QList<bool> flags;
    flags.reserve(m_keyLockSetup.size());
    for (char c : m_keyLockSetup)
        flags.append(c != 0);
    return flags;
}

void WvKeyHandler::updateStatus(quint32 address, quint8 value)
{
    const int did = int(address >> 16);
    const int key = int(address & 0xFFFF);
    constexpr int kKeyMisc = 0xE006;
    if (did == kKeyMisc && key >= 0 && key < int(std::size(m_miscKeyStates)))
        setMiscKeyState(key, value);
    Q_EMIT keyEvent(did, key, value);
}

void WvKeyHandler::encoderStep(int encoder, int step)
{
    if (step == 0)
        return;
    if (isLocked(0)) {
        Q_EMIT lockedKeyPressed(KLockSystem);
        return;
    }
    Q_EMIT encoderEvent(encoder, false, step);
}
