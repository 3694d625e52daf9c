#pragma once

#include <QList>
#include <QObject>

// Console fader events and the fader mode of the surface.
class WvFaderHandler : public QObject
{
    Q_OBJECT
public:
    enum FaderMode {
        KNormal = 0,
        KSendsOnFader = 1,
        KGeq = 2,
        KFaderStartLevel = 3,
    };
    Q_ENUM(FaderMode)

    // One fader movement: the fader (8 x screen + strip) and its new position.
    struct FaderInfo {
        int index = 0;
        int position = 0;
    };

    explicit WvFaderHandler(QObject* parent = nullptr);
    ~WvFaderHandler() override;

    FaderMode mode() const { return m_mode; }
    void setMode(FaderMode mode);
    // The 25 fader positions of the last fader block (always signalled).
    QList<int> positions() const { return m_positions; }
    void setPositions(const QList<int>& positions);
    // Stored position of fader 0-24; -1 outside or before any block arrived.
    int position(int index) const { return m_positions.value(index, -1); }

Q_SIGNALS:
    void modeChanged(int mode);
    void faderPosChanged(const QList<WvFaderHandler::FaderInfo>& list);
    void positionsChanged();

private:
    FaderMode m_mode = KNormal;
    QList<int> m_positions;
};
