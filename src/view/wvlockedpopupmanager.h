#pragma once

#include <QObject>

class QTimer;

// Decides when the screens show the popup of a locked control: at the first
// press of a lock type, and not again for that type while presses keep coming
// within one second; more than nine repeats silence the type for five seconds.
class WvLockedPopupManager : public QObject
{
    Q_OBJECT
public:
    enum eLockType {
        KSystemAll = 0,
        KLcdSection = 1,
        KFaderControl = 2,
        KMuteButton = 3,
        KUserButton = 4,
        KLayerButton = 5,
        KHomeButton = 6,
        KMenuButton = 7,
        KNetworkControl = 8,
        KGpioControl = 9,
        KFootSwControl = 10,
        KSoloButton = 11,
        KSelButton = 12,
        KSendsOnFader = 13,
        KTalkbackButton = 14,
        KContrastBrightness = 15,
    };
    Q_ENUM(eLockType)

    static constexpr int kGuardMs = 5000;
    static constexpr int kWindowMs = 1000;
    static constexpr int kMaxRepeats = 9;

    explicit WvLockedPopupManager(QObject* parent = nullptr);
    ~WvLockedPopupManager() override;

    // The text the lock filter shows for a lock type; empty for any other value.
    static QString popupText(int type);

    void lockedKeyPressed(int type);

    int repeatCount() const { return m_repeatCount; }
    int currentType() const { return m_currentType; }
    int suppressedType() const { return m_suppressedType; }
    bool isGuardRunning() const;
    bool isWindowRunning() const;

Q_SIGNALS:
    void showPopupRequest(WvLockedPopupManager::eLockType type);

public Q_SLOTS:
    void countTimerExpired();
    void guardTimerExpired();
    void popupClosed();

private:
    QTimer* m_guardTimer;
    QTimer* m_countTimer;
    QTimer* m_windowTimer;
    int m_repeatCount = 0;
    int m_currentType = -1;
    int m_suppressedType = -1;
};
