#pragma once

#include <QHash>
#include <QObject>

// Solo setup of the console and the local record of which channels are soloed.
class WvSoloSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(bool soloSelected READ soloSelected NOTIFY soloSelectedChanged)
public:
    explicit WvSoloSetting(QObject* parent = nullptr);
    ~WvSoloSetting() override;

    int mode() const { return m_mode; }
    void setMode(int mode);
    int type() const { return m_type; }
    void setType(int type);
    int level() const { return m_level; }
    void setLevel(int level);
    // True while any channel is soloed.
    bool soloSelected() const { return m_soloSelected; }

    // A copy of the per-channel solo map (channel id -> solo on).
    QHash<int, bool> soloStates() const { return m_soloStates; }
    void setChannelSolo(int chid, bool on);
    // Drops the map and turns soloSelected off.
    void clearSolo();

Q_SIGNALS:
    void modeChanged(int mode);
    void typeChanged(int type);
    void levelChanged(int level);
    void soloSelectedChanged(bool soloSelected);

private:
    void setSoloSelected(bool on);

    int m_mode = 0;
    int m_type = 0;
    int m_level = 0;
    bool m_soloSelected = false;
    QHash<int, bool> m_soloStates;
};
