#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class WvKeyAssign;
class WvUserKey;

// User keys, foot switch and GPIO assignments of the console.
class WvUserDefinedControls : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> userKey READ userKeyObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> footSw READ footSwObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> gpioIn READ gpioInObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> gpioOut READ gpioOutObjects CONSTANT)
public:
    static constexpr int kUserKeyCount = 82;
    // Keys 18-81 sit on the extension units.
    static constexpr int kPanelKeyCount = 18;

    explicit WvUserDefinedControls(QObject* parent = nullptr);
    ~WvUserDefinedControls() override;

    // True when user key `key` has `function` and its parameters start with
    // `params` (function 21 compares the first two only).
    bool isUserKeyAssigned(int key, int function, const QList<int>& params) const;
    // 0, or -1 and nothing changed for a key outside 0-81.
    int setUserKeyAssign(int key, int function, const QList<int>& params);
    // The user key `key`; null for a key outside 0-81.
    WvUserKey* userKeyAt(int key) const;
    // Assignment of user key `key`; null outside 0-81.
    WvKeyAssign* userKeyAssignAt(int key) const;
    QList<QObject*> userKeyObjects() const;
    QList<QObject*> footSwObjects() const;
    QList<QObject*> gpioInObjects() const;
    QList<QObject*> gpioOutObjects() const;

    static constexpr int kExtKeyCount = kUserKeyCount - 18;
    // Extension key 0-63 (user key 18 + n); others are ignored.
    QList<int> extUserKeyLed() const { return m_extUserKeyLed; }
    void setExtUserKeyLed(int key, int status);
    QList<int> extUserKeyLedColor() const { return m_extUserKeyLedColor; }
    void setExtUserKeyLedColor(int key, int colour);
    // Plain member, no signal.
    int inputSourceToggleAll = 0;

Q_SIGNALS:
    void userKeyChanged(int index);
    void extUserKeyLedChanged();
    void extUserKeyLedColorChanged();

private:
    QList<WvUserKey*> m_userKeys;
    QList<int> m_extUserKeyLed = QList<int>(kExtKeyCount, 0);
    QList<int> m_extUserKeyLedColor = QList<int>(kExtKeyCount, 0);

    // ==== key colours, names, foot switch and GPIO assignments the console reports ====
    Q_PROPERTY(QList<int> userKeyColor READ userKeyColor NOTIFY userKeyColorChanged)
    Q_PROPERTY(QStringList userKeyName READ userKeyName NOTIFY userKeyNameChanged)
    Q_PROPERTY(int footSwPolarity READ footSwPolarity WRITE setFootSwPolarity NOTIFY footSwPolarityChanged)
    Q_PROPERTY(int faderStartLevel READ faderStartLevel WRITE setFaderStartLevel NOTIFY faderStartLevelChanged)
    Q_PROPERTY(bool isSmallExtensionUserKey READ isSmallExtensionUserKey WRITE setIsSmallExtensionUserKey
                   NOTIFY isSmallExtensionUserKeyChanged)
public:
    static constexpr int kFootSwitches = 1;
    // GPIO 0-7 of the console, 8-39 of the mounted Dante devices.
    static constexpr int kGpios = 40;

    QList<int> userKeyColor() const { return m_userKeyColor; }
    // Key 0-81; -1 and nothing changed for another key. Always announces the key.
    int setUserKeyColor(int key, int colour);
    QStringList userKeyName() const { return m_userKeyName; }
    // Key 0-81; -1 and nothing changed for another key.
    int setUserKeyName(int key, const QString& name);
    // Number, function and three parameters; -1 and nothing changed for a number out of
    // range. An output assignment is also announced through Zatta's gpioOutAssignChanged.
    int setFootSwAssign(int index, int function, const QList<int>& params);
    int setGpioInAssign(int index, int function, const QList<int>& params);
    int setGpioOutAssign(int index, int function, const QList<int>& params);
    WvKeyAssign* footSwAt(int index) const;
    WvKeyAssign* gpioInAt(int index) const;
    WvKeyAssign* gpioOutAt(int index) const;
    int footSwPolarity() const { return m_footSwPolarity; }
    void setFootSwPolarity(int polarity);
    int faderStartLevel() const { return m_faderStartLevel; }
    void setFaderStartLevel(int level);
    bool isSmallExtensionUserKey() const { return m_isSmallExtensionUserKey; }
    void setIsSmallExtensionUserKey(bool small);
Q_SIGNALS:
    void userKeyColorChanged();
    void userKeyNameChanged();
    void footSwAssignChanged(int index);
    void gpioInAssignChanged(int index);
    void gpioOutAssignChanged(int index);
    void footSwPolarityChanged(int footSwPolarity);
    void faderStartLevelChanged(int faderStartLevel);
    void isSmallExtensionUserKeyChanged(bool isSmallExtensionUserKey);
private:
    QList<int> m_userKeyColor = QList<int>(kUserKeyCount, 0);
    QStringList m_userKeyName = QStringList(QList<QString>(kUserKeyCount));
    QList<WvKeyAssign*> m_footSw;
    QList<WvKeyAssign*> m_gpioIn;
    QList<WvKeyAssign*> m_gpioOut;
    int m_footSwPolarity = 0;
    int m_faderStartLevel = 0;
    bool m_isSmallExtensionUserKey = false;
};
