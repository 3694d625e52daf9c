#include "wvkeyhandler.h"

#include <iterator>
#include <utility>

namespace {
constexpr int kKeySelect = 0xE001;
constexpr int kKeySolo = 0xE002;
constexpr int kKeyMute = 0xE003;
constexpr int kKeyEncoder = 0xE004;
constexpr int kKeyUser = 0xE005;
constexpr int kKeyMisc = 0xE006;
constexpr int kKeyLayer = 0xE007;
constexpr int kKeyGpio = 0xE009;
} // namespace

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
    return qMax(0, keyState(kKeyMisc, key));
}

void WvKeyHandler::setMiscKeyState(int key, int state)
{
    setKeyState(kKeyMisc, key, state);
}

int WvKeyHandler::tableSize(int did)
{
    switch (did) {
    case kKeySelect:
    case kKeySolo:
    case kKeyMute:
        return kChannelKeys;
    case kKeyEncoder:
        return kEncoders;
    case kKeyUser:
        return kUserKeys;
    case kKeyMisc:
        return kMiscKeys;
    case kKeyLayer:
        return kLayerKeys;
    case kKeyGpio:
        return kGpioInputs;
    default:
        return 0;
    }
}

QByteArray* WvKeyHandler::table(int did)
{
    return const_cast<QByteArray*>(std::as_const(*this).table(did));
}

const QByteArray* WvKeyHandler::table(int did) const
{
    switch (did) {
    case kKeySelect: return &m_selectKeys;
    case kKeySolo: return &m_soloKeys;
    case kKeyMute: return &m_muteKeys;
    case kKeyEncoder: return &m_encoderKeys;
    case kKeyUser: return &m_userKeys;
    case kKeyMisc: return &m_miscKeys;
    case kKeyLayer: return &m_layerKeys;
    case kKeyGpio: return &m_gpioKeys;
    default: return nullptr;
    }
}

int WvKeyHandler::keyState(int did, int entry) const
{
    const QByteArray* t = table(did);
    if (!t || entry < 0 || entry >= t->size())
        return -1;
    return qint8(t->at(entry));
}

bool WvKeyHandler::setKeyState(int did, int entry, int state)
{
    QByteArray* t = table(did);
    if (!t || entry < 0 || entry >= t->size())
        return false;
    (*t)[entry] = char(state);
    return true;
}

int WvKeyHandler::channelKeyEntry(int chid)
{
    // Channel ids past the 40 input channels, in table order.
    struct Range {
        int first;
        int count;
        int entry;
    };
    static constexpr Range kRanges[] = {
        {0, 40, 0},        // CH 1-40
        {256, 2, 40},      // ST IN
        {512, 4, 42},      // FX return
        {768, 22, 46},     // MIX
        {1024, 1, 68},     // MAIN
        {1280, 4, 69},     // FX send
        {1536, 8, 73},     // DCA
        {0xF000, 24, 81},  // the remaining surface strips
    };
    for (const Range& r : kRanges) {
        if (chid >= r.first && chid < r.first + r.count)
            return r.entry + chid - r.first;
    }
    return -1;
}

bool WvKeyHandler::isKeyHeld(int did, int index) const
{
    if ((did == kKeySelect || did == kKeySolo || did == kKeyMute) && index >= 40)
        index = channelKeyEntry(index);
    const int state = keyState(did, index);
    return state >= 1 && state <= 3;
}

bool WvKeyHandler::setEncoderLedStatus(int index, int value)
{
    if (index < 0 || index >= kEncoders || m_encoderLedStatus.at(index) == value)
        return false;
    m_encoderLedStatus[index] = value;
    return true;
}

bool WvKeyHandler::setEncoderLedColor(int index, int value)
{
    if (index < 0 || index >= kEncoders || m_encoderLedColor.at(index) == value)
        return false;
    m_encoderLedColor[index] = value;
    return true;
}

int WvKeyHandler::encoderLedStatus(int index) const
{
    return m_encoderLedStatus.value(index, -1);
}

int WvKeyHandler::encoderLedColor(int index) const
{
    return m_encoderLedColor.value(index, -1);
}

void WvKeyHandler::resetEncoderLeds()
{
    m_encoderLedStatus.fill(-1);
    m_encoderLedColor.fill(-1);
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
    const int entry = (did == kKeySelect || did == kKeySolo || did == kKeyMute) && key >= 40
        ? channelKeyEntry(key) : key;
    setKeyState(did, entry, value);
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
