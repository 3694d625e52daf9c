#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

// User keys, foot switch and GPIO assignments of the console.
class WvUserDefinedControls : public QObject
{
    Q_OBJECT
public:
    static constexpr int kUserKeyCount = 82;

    // One user key: function number and its parameters.
    struct Assignment {
        int function = 0;
        QList<int> params;
    };

    explicit WvUserDefinedControls(QObject* parent = nullptr);
    ~WvUserDefinedControls() override;

    // True when user key `key` has `function` and its parameters start with
    // `params` (function 21 compares the first two only).
    bool isUserKeyAssigned(int key, int function, const QList<int>& params) const;
    void setUserKeyAssignment(int key, int function, const QList<int>& params);
    // The user key `key`; null for a key outside 0-81.
    const Assignment* userKeyAt(int key) const;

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
    QList<Assignment> m_userKeys = QList<Assignment>(kUserKeyCount);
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
    // Key 0-81; others are ignored.
    void setUserKeyColor(int key, int colour);
    QStringList userKeyName() const { return m_userKeyName; }
    // Key 0-81; -1 and nothing changed for another key.
    int setUserKeyName(int key, const QString& name);
    // Number, function and three parameters; -1 and nothing changed for a number out of
    // range. An output assignment is also announced through Zatta's gpioOutAssignChanged.
    int setFootSwAssign(int index, int function, const QList<int>& params);
    int setGpioInAssign(int index, int function, const QList<int>& params);
    int setGpioOutAssign(int index, int function, const QList<int>& params);
    const Assignment* footSwAt(int index) const;
    const Assignment* gpioInAt(int index) const;
    const Assignment* gpioOutAt(int index) const;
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
    QList<Assignment> m_footSw = QList<Assignment>(kFootSwitches);
    QList<Assignment> m_gpioIn = QList<Assignment>(kGpios);
    QList<Assignment> m_gpioOut = QList<Assignment>(kGpios);
    int m_footSwPolarity = 0;
    int m_faderStartLevel = 0;
    bool m_isSmallExtensionUserKey = false;
};
