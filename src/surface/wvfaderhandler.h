#pragma once

#include <QList>
#include <QObject>

class QTimer;

// Console fader positions, batched before they reach the screens, and the
// fader mode of the surface.
class WvFaderHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
public:
    enum FaderMode {
        KNormal = 0,
        KSendsOnFader = 1,
        KGeq = 2,
        KFaderStartLevel = 3,
        KNum = 4,
    };
    Q_ENUM(FaderMode)

    // One fader: index 0-24, whether a new position arrived, position 0-1023.
    struct FaderInfo {
        int index = 0;
        bool changed = false;
        quint16 position = 0;
    };

    static constexpr int kFaders = 25;
    static constexpr int kBatchMs = 16;

    explicit WvFaderHandler(QObject* parent = nullptr);
    ~WvFaderHandler() override;

    int mode() const { return m_mode; }
    // Always signalled, also when the mode stays.
    void setMode(FaderMode mode);
    // Entries marked changed take their position; the batch is handed on at
    // most 16 ms after its first change.
    void mergeFaderInfo(const QList<FaderInfo>& list);
    // Stored position of fader 0-24; 0 outside.
    int faderPosition(int index) const;
    int position(int index) const { return faderPosition(index); }
    bool isBatchPending() const;

    // GEQ band gain (0.1 dB, -180..180) to fader position and back; a gain
    // turned into a position and back is the same gain.
    static int geqGainToFaderPos(int gain);
    static int faderPosToGeqGain(int position);
    // The two tables behind them, indexed by gain + 180: where each gain's
    // step of the fader travel starts, and its centre.
    static const QList<int>& geqFaderThresholdTable();
    static const QList<int>& geqFaderPositionTable();

public Q_SLOTS:
    void handleFaderEvent();

Q_SIGNALS:
    void modeChanged();
    void faderPosChanged(QList<WvFaderHandler::FaderInfo> list);

private:
    int m_mode = KNormal;
    QList<FaderInfo> m_faderInfos;
    QTimer* m_eventTimer = nullptr;
};

Q_DECLARE_METATYPE(WvFaderHandler::FaderInfo)
