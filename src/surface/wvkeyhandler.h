#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QImage;
class QLoggingCategory;
class QQuickWindow;
class QTimer;
class WvKeySW;

// Whether the held four-key combination already saved its window grab.
extern bool screenshotTaken;
// All eight encoder LEDs of a screen off, no colour.
extern const QList<quint16> encoderLedsOff;
// "key.debug": the key and user-key code's log lines.
const QLoggingCategory& keyDebugCategory();

// Console key events: panel locks, misc keys, encoders and the user-key LEDs.
class WvKeyHandler : public QObject
{
    Q_OBJECT
public:
    enum MiscKey {
        KMiscHome = 0,
        KMiscMenu = 1,
    };

    // Positions of the 17-element key-lock list (KDID_KeyLockSetup).
    enum eKeyLockType : int {
        KLockSystem = 0,
        KLockSelected = 1,
        KLockLcd = 2,
        KLockMute = 3,
        KLockSolo = 4,
        KLockSelect = 5,
        KLockFader = 6,
        KLockHome = 7,
        KLockMenu = 8,
        KLockTalkback = 9,
        KLockUserKey = 10,
        KLockSendsOnFader = 11,
        KLockLayer = 12,
        KLockGpio = 13,
        KLockFootSwitch = 14,
        KLockBrightness = 15,
        KLockNetwork = 16,
    };
    Q_ENUM(eKeyLockType)

    // Key kinds of the typed key events; the key tables name their keys.
    enum eMiscKey : int {
        KMiscKeyHome = KMiscHome,
        KMiscKeyMenu = KMiscMenu,
        KMiscKeyHomeMenu = 2,
        KMiscKeyTalkback = 3,
        KMiscKeySendsOn = 4,
        KMiscKeyFootSw = 5,
        KMiscKeyMasterSelect = 6,
        KMiscKeyMasterSolo = 7,
        KMiscKeyMasterMute = 8,
        KMiscKeySoloClear = 9,
    };
    Q_ENUM(eMiscKey)
    // User key 0-81 (0-17 on the panel, 18-81 the extension keys).
    enum eUserKey : int { KUserKeyFirst = 0, KUserKeyLast = 81 };
    Q_ENUM(eUserKey)
    // Layer key 0-7; key 7 blocks the select keys.
    enum eLayerKey : int { KLayerKeyFirst = 0, KLayerKeySelectBlock = 7 };
    Q_ENUM(eLayerKey)
    enum eExtKey : int { KExtKeyHomeMenuHeld = 0 };
    Q_ENUM(eExtKey)

    // Key state bytes as the console sends them.
    enum eKeyState : int { KPull = 0, KPush = 1, KStart = 2, KCont = 3, KPullCont = 4 };
    static bool isHeldState(int state) { return state >= KPush && state <= KCont; }
    static bool isReleaseState(int state) { return state == KPull || state == KPullCont; }
    static const QStringList& keyStateNames();
    static const QStringList& miscKeyNames();

    explicit WvKeyHandler(QObject* parent = nullptr);
    ~WvKeyHandler() override;

    static constexpr int kKeyLockEntries = 17;
    // Lock test: entry 0 (whole console) locks everything; an item's own entry
    // locks it only while entry 1 (lock the selected items) is set.
    int isLocked(int item) const;
    // The 17 bytes of KDID_KeyLockSetup, entry by entry.
    void setKeyLockSetup(const QByteArray& lockSetup);
    QList<bool> keyLock() const { return m_keyLock; }

    // State byte of a misc key; 1, 2 and 3 mean held.
    int miscKeyState(int key) const;
    void setMiscKeyState(int key, int state);

    // The key tables by key DID (0xE001 select, 0xE002 solo, 0xE003 mute,
    // 0xE004 encoders, 0xE005 user keys, 0xE006 misc, 0xE007 layer, 0xE009 GPIO):
    // the last state byte of each entry; -1 for another DID or an entry outside.
    static constexpr int kChannelKeys = 106;
    static constexpr int kEncoders = 24;
    static constexpr int kUserKeys = 82;
    static constexpr int kMiscKeys = 10;
    static constexpr int kLayerKeys = 8;
    static constexpr int kGpioInputs = 40;
    static int tableSize(int did);
    int keyState(int did, int entry) const;
    bool setKeyState(int did, int entry, int state);
    // Select/solo/mute entry of a channel id (0-39 are entries already); -1 when none.
    static int channelKeyEntry(int chid);
    // Whether the key is held (state 1, 2 or 3); select/solo/mute by channel id.
    bool isKeyPressed(int did, int index) const;

    // Encoder LEDs 0-23; true when the stored value changed.
    bool setEncoderLedStatus(int index, int value);
    bool setEncoderLedColor(int index, int value);
    int encoderLedStatus(int index) const;
    int encoderLedColor(int index) const;
    // Back to the start values (status off, colour unknown): the next write of each encoder goes out.
    void resetEncoderLeds();

    // A key record of the console (DID address, status byte) as a key event.
    void updateStatus(quint32 address, quint8 value);
    void updateEncoderKeyStatus(int index, quint8 value);
    // Encoder 0-23 turned by delta: zero does nothing; while the encoders are
    // locked the turn reports a locked-key press instead. -1 past encoder 23.
    int updateEncoderValue(int index, int delta);
    // Sets a lock entry 0-16; -1 for any other position.
    int setKeyLock(int position, bool value);

    // Window grab while encoder keys 0, 7, 11 and 15 are held: where the window
    // comes from (the engine's first root window), how it is grabbed and the
    // folder the PNG goes to (the USB medium). Each part can be replaced.
    struct WindowGrabLayer
    {
        std::function<QQuickWindow*()> window;
        std::function<QImage(QQuickWindow*)> grab;
        std::function<QString()> folder;
    };
    void setWindowGrabLayer(const WindowGrabLayer& layer);
    // The file of the last grab saved, empty before the first.
    QString lastScreenshotFile() const { return m_lastScreenshotFile; }

public Q_SLOTS:
    // HOME and MENU held together for 5 s.
    void homeMenuKeyPressed();

public:

    // LED status of user key 0-81; 1 when it changed, else 0.
    int setUserKeyLedStatus(int led, int status);
    int userKeyLedStatus(int led) const;
    // Announces the stored status again.
    void emitUserKeyLedStatus(int led);

Q_SIGNALS:
    void encoderEvent(int index, bool pressed, int value);
    void encoderKeyEvent(int index, char value);
    void selectKeyEvent(int index, char value);
    void soloKeyEvent(int index, char value);
    void muteKeyEvent(int index, char value);
    void miscKeyEvent(WvKeyHandler::eMiscKey type, char value);
    void userKeyEvent(WvKeyHandler::eUserKey type, char value);
    void layerKeyEvent(WvKeyHandler::eLayerKey type, char value);
    void gpioInEvent(int index, char value, bool isEmber = false);
    void extKeyEvent(WvKeyHandler::eExtKey type);
    // A press refused by a panel lock of this type.
    void lockedKeyPressed(WvKeyHandler::eKeyLockType type);
    void userKeyLedStatusChanged(int index, uchar status);
    // Every key record as it arrives (DID, index, value), before it is handled.
    void keyEvent(int did, int key, int status);

private:
    // Stores the state of a channel-table key and reports whether it changed;
    // -1 for an entry outside.
    int storeState(int did, int entry, int value);
    void updateChannelKey(int did, int entry, quint8 value);
    void updateMiscKeyStatus(int index, quint8 value);
    bool checkHomeMenuKeys(int index, quint8 value);
    void checkWindowGrab();
    WindowGrabLayer m_grabLayer;
    QString m_lastScreenshotFile;
    void updateParallelCtl(int index, quint8 value);
    void updateMountedGpio(int device, quint8 value);
    void updateStatusFromEmber(int index, quint8 value);
    QList<WvKeySW*>* table(int did);
    const QList<WvKeySW*>* table(int did) const;
    WvKeySW* key(int did, int entry) const;
    QList<bool> m_keyLock = QList<bool>(kKeyLockEntries, false);
    QList<WvKeySW*> m_selectKeys;
    QList<WvKeySW*> m_soloKeys;
    QList<WvKeySW*> m_muteKeys;
    QList<WvKeySW*> m_encoderKeys;
    QList<WvKeySW*> m_userKeys;
    QList<WvKeySW*> m_miscKeys;
    QList<WvKeySW*> m_layerKeys;
    QList<WvKeySW*> m_gpioKeys;
    QTimer* m_homeMenuTimer = nullptr;
    bool m_homeMenuKeyAtLeastOnce = false;
};
