#include "wvkeyhandler.h"

#include "app/processobjects.h"
#include "app/rootpath.h"
#include "surface/wvkeysw.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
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
constexpr int kKeyEmber = 0xE011;
constexpr int kLedStatusUserSw = 0xE054;
constexpr int kMountedGpioState = 0xF602;
constexpr int kHomeMenuHoldMs = 5000;
constexpr int kFootSwitchEmberIndex = 288;
// Lock entry of each misc key; -1 is never locked, -2 is signalled not at all.
constexpr int kMiscKeyLock[] = {7, 8, -2, 9, 11, 14, 5, -1, 3, -1};
} // namespace

bool screenshotTaken = false;
const QList<quint16> encoderLedsOff(8, 0);

const QLoggingCategory& keyDebugCategory()
{
    static const QLoggingCategory category("key.debug");
    return category;
}

namespace {
QList<WvKeySW*> makeKeys(int count, QObject* parent)
{
    QList<WvKeySW*> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i)
        keys.append(new WvKeySW(parent));
    return keys;
}
} // namespace

WvKeyHandler::WvKeyHandler(QObject* parent)
    : QObject(parent)
    , m_selectKeys(makeKeys(kChannelKeys, this))
    , m_soloKeys(makeKeys(kChannelKeys, this))
    , m_muteKeys(makeKeys(kChannelKeys, this))
    , m_encoderKeys(makeKeys(kEncoders, this))
    , m_userKeys(makeKeys(kUserKeys, this))
    , m_miscKeys(makeKeys(kMiscKeys, this))
    , m_layerKeys(makeKeys(kLayerKeys, this))
    , m_gpioKeys(makeKeys(kGpioInputs, this))
    , m_homeMenuTimer(new QTimer(this))
{
    m_homeMenuTimer->setSingleShot(true);
    m_homeMenuTimer->setInterval(kHomeMenuHoldMs);
    connect(m_homeMenuTimer, &QTimer::timeout, this, &WvKeyHandler::homeMenuKeyPressed);
    m_grabLayer.window = []() -> QQuickWindow* {
        if (!g_engine || g_engine->rootObjects().isEmpty())
            return nullptr;
        return qobject_cast<QQuickWindow*>(g_engine->rootObjects().first());
    };
    m_grabLayer.grab = [](QQuickWindow* window) { return window->grabWindow(); };
    // Without a mounted medium the grab goes to the user's root folder, next to
    // "log.txt", never to the file system's root.
    m_grabLayer.folder = [] { return QString(); };
}

const QStringList& WvKeyHandler::keyStateNames()
{
    static const QStringList names{"PULL", "PUSH", "START", "CONT", "PULLCONT"};
    return names;
}

const QStringList& WvKeyHandler::miscKeyNames()
{
    static const QStringList names{"HOME",          "MENU",        "HOME MENU",   "TALKBACK",  "SENDS ON",
                                   "FOOT SW",       "Master Select", "Master Solo", "Master Mute", "Solo Clear"};
    return names;
}

WvKeyHandler::~WvKeyHandler() = default;

int WvKeyHandler::isLocked(int item) const
{
    if (m_keyLock.at(KLockSystem))
        return 1;
    if (item >= 0 && item < m_keyLock.size() && m_keyLock.at(item))
        return m_keyLock.at(KLockSelected) ? 1 : 0;
    return 0;
}

void WvKeyHandler::setKeyLockSetup(const QByteArray& lockSetup)
{
    for (int i = 0; i < kKeyLockEntries; ++i)
        setKeyLock(i, i < lockSetup.size() && lockSetup.at(i) != 0);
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

QList<WvKeySW*>* WvKeyHandler::table(int did)
{
    return const_cast<QList<WvKeySW*>*>(std::as_const(*this).table(did));
}

WvKeySW* WvKeyHandler::key(int did, int entry) const
{
    const QList<WvKeySW*>* t = table(did);
    return t ? t->value(entry) : nullptr;
}

const QList<WvKeySW*>* WvKeyHandler::table(int did) const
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
    const WvKeySW* k = key(did, entry);
    return k ? k->keyState : -1;
}

bool WvKeyHandler::setKeyState(int did, int entry, int state)
{
    WvKeySW* k = key(did, entry);
    if (!k)
        return false;
    k->keyState = quint8(state);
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

bool WvKeyHandler::isKeyPressed(int did, int index) const
{
    if ((did == kKeySelect || did == kKeySolo || did == kKeyMute) && index >= 40)
        index = channelKeyEntry(index);
    const int state = keyState(did, index);
    return state >= 1 && state <= 3;
}

bool WvKeyHandler::setEncoderLedStatus(int index, int value)
{
    WvKeySW* k = m_encoderKeys.value(index);
    if (!k || k->ledStatus == quint8(value))
        return false;
    k->ledStatus = quint8(value);
    return true;
}

bool WvKeyHandler::setEncoderLedColor(int index, int value)
{
    WvKeySW* k = m_encoderKeys.value(index);
    if (!k || k->ledColor == quint8(value))
        return false;
    k->ledColor = quint8(value);
    return true;
}

int WvKeyHandler::encoderLedStatus(int index) const
{
    const WvKeySW* k = m_encoderKeys.value(index);
    return k ? k->ledStatus : -1;
}

int WvKeyHandler::encoderLedColor(int index) const
{
    const WvKeySW* k = m_encoderKeys.value(index);
    return k ? k->ledColor : -1;
}

void WvKeyHandler::resetEncoderLeds()
{
    for (WvKeySW* k : std::as_const(m_encoderKeys)) {
        k->ledStatus = 0;
        k->ledColor = 255;
    }
}

int WvKeyHandler::setUserKeyLedStatus(int led, int status)
{
    WvKeySW* k = m_userKeys.value(led);
    if (!k || k->ledStatus == quint8(status))
        return 0;
    k->ledStatus = quint8(status);
    Q_EMIT userKeyLedStatusChanged(led, k->ledStatus);
    return 1;
}

int WvKeyHandler::userKeyLedStatus(int led) const
{
    const WvKeySW* k = m_userKeys.value(led);
    return k ? k->ledStatus : 0;
}

void WvKeyHandler::emitUserKeyLedStatus(int led)
{
    if (const WvKeySW* k = m_userKeys.value(led))
        Q_EMIT userKeyLedStatusChanged(led, k->ledStatus);
}

int WvKeyHandler::setKeyLock(int position, bool value)
{
    if (position < 0 || position >= m_keyLock.size())
        return -1;
    m_keyLock[position] = value;
    return 0;
}

int WvKeyHandler::storeState(int did, int entry, int value)
{
    const int previous = keyState(did, entry);
    if (previous < 0)
        return -1;
    setKeyState(did, entry, value);
    return previous != value ? 1 : 0;
}

void WvKeyHandler::updateStatus(quint32 address, quint8 value)
{
    const int did = int(address >> 16);
    const int key = int(address & 0xFFFF);
    switch (did) {
    case kKeySelect:
    case kKeySolo:
    case kKeyMute: {
        const int entry = key >= 40 ? channelKeyEntry(key) : key;
        if (entry < 0) {
            qCDebug(keyDebugCategory) << "void WvKeyHandler::updateStatus(quint32, quint8)" << Qt::hex << key
                                      << Qt::dec << value;
            return;
        }
        Q_EMIT keyEvent(did, key, value);
        updateChannelKey(did, entry, value);
        return;
    }
    case kKeyEncoder:
        Q_EMIT keyEvent(did, key, value);
        updateEncoderKeyStatus(key, value);
        return;
    case kKeyUser: {
        Q_EMIT keyEvent(did, key, value);
        const int entry = key & 0xFFF;
        const int changed = storeState(did, entry, value);
        if (changed < 0) {
            qCDebug(keyDebugCategory) << "void WvKeyHandler::updateUserKeyStatus(int, char)" << entry << value;
            return;
        }
        if (!isLocked(KLockUserKey) && changed)
            Q_EMIT userKeyEvent(eUserKey(entry), char(value));
        return;
    }
    case kKeyMisc:
        Q_EMIT keyEvent(did, key, value);
        updateMiscKeyStatus(key, value);
        return;
    case kKeyLayer:
        Q_EMIT keyEvent(did, key, value);
        if (storeState(did, key, value) < 0) {
            qCDebug(keyDebugCategory) << "void WvKeyHandler::updateLayerKeyStatus(int, char)" << key << value;
            return;
        }
        if (value == KPush) {
            if (isLocked(KLockLayer))
                Q_EMIT lockedKeyPressed(KLockLayer);
            else
                Q_EMIT layerKeyEvent(eLayerKey(key), char(value));
        }
        return;
    case kKeyGpio:
        Q_EMIT keyEvent(did, key, value);
        updateParallelCtl(key, value);
        return;
    case kKeyEmber:
        Q_EMIT keyEvent(did, key, value);
        updateStatusFromEmber(key, value);
        return;
    case kLedStatusUserSw:
        if (WvKeySW* k = m_userKeys.value(key))
            k->ledStatus = value;
        return;
    case kMountedGpioState:
        Q_EMIT keyEvent(did, key, value);
        updateMountedGpio(key, value);
        return;
    default:
        return;
    }
}

void WvKeyHandler::updateChannelKey(int did, int entry, quint8 value)
{
    const int changed = storeState(did, entry, value);
    const int lock = did == kKeySelect ? KLockSelect : did == kKeySolo ? KLockSolo : KLockMute;
    if (isLocked(lock)) {
        if (value == KPush) {
            if (did == kKeyMute)
                qDebug() << "MUTE PUSHED";
            Q_EMIT lockedKeyPressed(eKeyLockType(lock));
        }
        return;
    }
    if (!changed)
        return;
    if (did == kKeySelect)
        Q_EMIT selectKeyEvent(entry, char(value));
    else if (did == kKeySolo)
        Q_EMIT soloKeyEvent(entry, char(value));
    else
        Q_EMIT muteKeyEvent(entry, char(value));
}

void WvKeyHandler::updateEncoderKeyStatus(int index, quint8 value)
{
    const int changed = storeState(kKeyEncoder, index, value);
    if (changed < 0) {
        qCDebug(keyDebugCategory) << "void WvKeyHandler::updateEncoderKeyStatus(int, char)" << index << value;
        return;
    }
    if (isLocked(KLockLcd)) {
        if (value == KPush)
            Q_EMIT lockedKeyPressed(KLockLcd);
    } else if (changed) {
        Q_EMIT encoderKeyEvent(index, char(value));
    }
    checkWindowGrab();
}

void WvKeyHandler::setWindowGrabLayer(const WindowGrabLayer& layer)
{
    if (layer.window)
        m_grabLayer.window = layer.window;
    if (layer.grab)
        m_grabLayer.grab = layer.grab;
    if (layer.folder)
        m_grabLayer.folder = layer.folder;
}

void WvKeyHandler::checkWindowGrab()
{
    // Encoder keys 0, 7, 11 and 15 held, 1-6, 8-10 and 12-14 released; 16-23 do not matter.
    bool combination = true;
    for (int key = 0; key < 16; ++key) {
        const bool wanted = key == 0 || key == 7 || key == 11 || key == 15;
        const int state = m_encoderKeys.at(key)->keyState;
        if (wanted ? !isHeldState(state) : !isReleaseState(state))
            combination = false;
    }
    if (!combination) {
        screenshotTaken = false;
        return;
    }
    QQuickWindow* window = m_grabLayer.window();
    if (!window || screenshotTaken)
        return;
    screenshotTaken = true;
    qCDebug(keyDebugCategory) << "take sukusyo";
    QString folder = m_grabLayer.folder();
    if (folder.isEmpty()) {
        folder = aurivoxRootFolder();
        QDir().mkpath(folder);
    }
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QImage image = m_grabLayer.grab(window);
    const QString stem = folder + QStringLiteral("/sc")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // A second grab within the same second must not overwrite the first.
    QString name = stem + QStringLiteral(".png");
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".png");
    const bool saved = image.save(name, "PNG");
    if (saved)
        m_lastScreenshotFile = name;
    qCDebug(keyDebugCategory) << image << saved << name;
}

void WvKeyHandler::updateMiscKeyStatus(int index, quint8 value)
{
    if (index < 0 || index >= kMiscKeys) {
        qCDebug(keyDebugCategory) << "void WvKeyHandler::updateMiscKeyStatus(int, char)" << index << value;
        return;
    }
    const int previous = keyState(kKeyMisc, index);
    setKeyState(kKeyMisc, index, value);
    if (checkHomeMenuKeys(index, value))
        return;
    const int lock = kMiscKeyLock[index];
    if (lock == -2)
        return;
    if (lock >= 0 && isLocked(lock)) {
        if (value == KPush)
            Q_EMIT lockedKeyPressed(eKeyLockType(lock));
        return;
    }
    if (previous != value)
        Q_EMIT miscKeyEvent(eMiscKey(index), char(value));
}

bool WvKeyHandler::checkHomeMenuKeys(int index, quint8 value)
{
    if (index != KMiscHome && index != KMiscMenu)
        return false;
    const int other = index == KMiscHome ? KMiscMenu : KMiscHome;
    const bool otherHeld = isHeldState(keyState(kKeyMisc, other));
    if (!isReleaseState(value)) {
        if (otherHeld) {
            if (!m_homeMenuTimer->isActive())
                m_homeMenuTimer->start();
            return true;
        }
        return m_homeMenuKeyAtLeastOnce;
    }
    if (m_homeMenuKeyAtLeastOnce && !otherHeld) {
        m_homeMenuKeyAtLeastOnce = false;
        return true;
    }
    if (m_homeMenuTimer->isActive()) {
        m_homeMenuTimer->stop();
        return true;
    }
    return false;
}

void WvKeyHandler::homeMenuKeyPressed()
{
    Q_EMIT extKeyEvent(KExtKeyHomeMenuHeld);
    setKeyState(kKeyMisc, KMiscHome, KPull);
    setKeyState(kKeyMisc, KMiscMenu, KPull);
    m_homeMenuKeyAtLeastOnce = true;
}

void WvKeyHandler::updateParallelCtl(int index, quint8 value)
{
    if (index != 0)
        return;
    for (int input = 0; input < 8; ++input) {
        // The console's own inputs are active low.
        const int active = ((value >> input) & 1) ? 0 : 1;
        if (keyState(kKeyGpio, input) == active)
            continue;
        setKeyState(kKeyGpio, input, active);
        if (isLocked(KLockGpio)) {
            if (active)
                Q_EMIT lockedKeyPressed(KLockGpio);
            continue;
        }
        qDebug() << "じぴあいきた" << input << (active ? "true" : "false") << QDateTime::currentMSecsSinceEpoch();
        Q_EMIT gpioInEvent(input, char(active), false);
    }
}

void WvKeyHandler::updateMountedGpio(int device, quint8 value)
{
    if (device < 0 || device > 3)
        return;
    for (int bit = 0; bit < 8; ++bit) {
        const int input = 8 + 8 * device + bit;
        const int active = (value >> bit) & 1;
        if (keyState(kKeyGpio, input) == active)
            continue;
        setKeyState(kKeyGpio, input, active);
        Q_EMIT gpioInEvent(input, char(active), false);
    }
}

void WvKeyHandler::updateStatusFromEmber(int index, quint8 value)
{
    qDebug() << "void WvKeyHandler::updateStatusFromEmber(int, char)" << index << value;
    if (index == kFootSwitchEmberIndex) {
        updateMiscKeyStatus(KMiscKeyFootSw, value);
        return;
    }
    const int group = index / 16 - 19;
    if (group < 0 || group > 4)
        return;
    const int input = index % 16 + 8 * group;
    if (input >= kGpioInputs || keyState(kKeyGpio, input) == value)
        return;
    setKeyState(kKeyGpio, input, value);
    Q_EMIT gpioInEvent(input, char(value), false);
}

int WvKeyHandler::updateEncoderValue(int index, int delta)
{
    if (index < 0 || index >= kEncoders)
        return -1;
    if (delta == 0)
        return 0;
    if (isLocked(KLockLcd)) {
        Q_EMIT lockedKeyPressed(KLockLcd);
        return 0;
    }
    // pressed: the encoder's own key is held while it turns.
    Q_EMIT encoderEvent(index, isHeldState(keyState(kKeyEncoder, index)), delta);
    return 0;
}
