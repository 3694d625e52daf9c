#pragma once

#include <QObject>
#include <QString>

// Monitor setup of the console.
class WvMonitorSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int volumeLevel READ volumeLevel WRITE setVolumeLevel NOTIFY volumeLevelChanged)
    Q_PROPERTY(bool monFollow READ monFollow WRITE setMonFollow NOTIFY monFollowChanged)
    Q_PROPERTY(bool exclusive READ exclusive WRITE setExclusive NOTIFY exclusiveChanged)
    Q_PROPERTY(int exclusiveSel READ exclusiveSel WRITE setExclusiveSel NOTIFY exclusiveSelChanged)
public:
    explicit WvMonitorSetting(QObject* parent = nullptr);
    ~WvMonitorSetting() override;

    int volumeLevel() const { return m_volumeLevel; }
    void setVolumeLevel(int value);
    bool monFollow() const { return m_monFollow; }
    void setMonFollow(bool value);
    bool exclusive() const { return m_exclusive; }
    void setExclusive(bool value);
    int exclusiveSel() const { return m_exclusiveSel; }
    void setExclusiveSel(int value);

Q_SIGNALS:
    void volumeLevelChanged(int volumeLevel);
    void monFollowChanged(bool monFollow);
    void exclusiveChanged(bool exclusive);
    void exclusiveSelChanged(int exclusiveSel);

private:
    int m_volumeLevel = 0;
    bool m_monFollow = false;
    bool m_exclusive = false;
    int m_exclusiveSel = 0;
};
