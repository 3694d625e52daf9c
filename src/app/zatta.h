#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QQuickItem;

// Small services for the QML screens: entry validators, module-name layout, path/URL
// conversion, the application log, a rolling list of recent debug lines, the offline
// audio-follow-video trigger states and the console's protocol version.
class Zatta : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList didhackStrs READ didhackStrs NOTIFY didhackStrsChanged)
    Q_PROPERTY(int platformType READ platformType CONSTANT)
    Q_PROPERTY(QList<bool> afvOfflineTrigger READ afvOfflineTrigger NOTIFY afvOfflineTriggerChanged)
    Q_PROPERTY(int hontaiProtocolVersion READ hontaiProtocolVersion NOTIFY hontaiProtocolVersionChanged)

public:
    enum LedStatus {
        LedStatus_OFF = 0,
        LedStatus_ON = 1,
        LedStatus_BLINK1 = 2,
        LedStatus_BLINK2 = 3,
        LedStatus_BLINK3 = 4,
    };
    Q_ENUM(LedStatus)

    enum ButtonStatus {
        ButtonStatus_PULL = 0,
        ButtonStatus_PUSH = 1,
        ButtonStatus_START = 2,
        ButtonStatus_CONT = 3,
        ButtonStatus_PULLCONT = 4,
        ButtonStatus_MIN = 0,
        ButtonStatus_MAX = 4,
    };
    Q_ENUM(ButtonStatus)

    enum PlatformType {
        PlatformType_Unknown = 0,
        PlatformType_Win = 1,
        PlatformType_Mac = 2,
        PlatformType_IOS = 3,
        PlatformType_Android = 4,
        PlatformType_Linux = 5,
    };
    Q_ENUM(PlatformType)

    static constexpr int kTriggerCount = 256;
    static constexpr int kDidhackLines = 34;

    explicit Zatta(QObject* parent = nullptr);
    ~Zatta() override;

    // The process-wide utility object; null before start-up creates it and after it is gone.
    static Zatta* instance();
    // Appends a line to the process-wide object's rolling window (no-op without one).
    static void pushDidhackStr(QString line);

    QStringList didhackStrs() const { return m_didhackStrs; }
    int platformType() const;
    QList<bool> afvOfflineTrigger() const { return m_afvOfflineTrigger; }
    int hontaiProtocolVersion() const { return m_hontaiProtocolVersion; }

    // Offline trigger-source emulation; indexes outside 0..255 are ignored.
    void setAfvOfflineTrigger(int index, bool on);
    void setHontaiProtocolVersion(int version);

    Q_INVOKABLE bool regexpZ(int arg_re_type, QString arg_trg);
    Q_INVOKABLE QString moduleName2linesZ(QString arg_trg);
    Q_INVOKABLE void bplog_out(QString arg);
    Q_INVOKABLE void bplog_refresh();
    Q_INVOKABLE QString urlFromLocalPath(QString arg);
    // The layer popups are shown on in the item's window (made on first use), for
    // items that must stay above the popups; null without a window. The window
    // needs no control module for it.
    Q_INVOKABLE QQuickItem* popupLayer(QQuickItem* item) const;

    static QString localPathFromUrl(QString text);
    static int indexOfBytes(const QByteArray& data, const QByteArray& pattern);

signals:
    void didhackStrsChanged();
    void gpioOutAssignChanged(int arg_index);
    void userkeyAssignChanged(int arg_index);
    void afvOfflineTriggerChanged(int i);
    void hontaiProtocolVersionChanged();

private:
    QStringList m_didhackStrs;
    int m_triggerCount = kTriggerCount;
    QList<bool> m_afvOfflineTrigger;
    int m_hontaiProtocolVersion = 0;
};
