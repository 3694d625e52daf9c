#pragma once

#include <QList>
#include <QObject>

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

    // GPIO 0-39 (8-39 are the mounted Dante devices' GPIOs): function and three
    // parameters; -1 and no change for another GPIO. An output assignment is also
    // announced through Zatta's gpioOutAssignChanged.
    static constexpr int kGpioCount = 40;
    int setGpioInAssign(int gpio, int function, const QList<int>& params);
    int setGpioOutAssign(int gpio, int function, const QList<int>& params);
    // Null outside 0-39.
    const Assignment* gpioInAt(int gpio) const;
    const Assignment* gpioOutAt(int gpio) const;

Q_SIGNALS:
    void userKeyChanged(int index);
    void extUserKeyLedChanged();
    void extUserKeyLedColorChanged();

private:
    QList<Assignment> m_userKeys = QList<Assignment>(kUserKeyCount);
    QList<int> m_extUserKeyLed = QList<int>(kExtKeyCount, 0);
    QList<int> m_extUserKeyLedColor = QList<int>(kExtKeyCount, 0);
    QList<Assignment> m_gpioIn = QList<Assignment>(kGpioCount);
    QList<Assignment> m_gpioOut = QList<Assignment>(kGpioCount);
};
