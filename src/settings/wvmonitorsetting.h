#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Monitor setup of the console.
class WvMonitorSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int volumeLevel READ volumeLevel WRITE setVolumeLevel NOTIFY volumeLevelChanged)
    Q_PROPERTY(int monFollow READ monFollow WRITE setMonFollow NOTIFY monFollowChanged)
    Q_PROPERTY(bool exclusive READ exclusive WRITE setExclusive NOTIFY exclusiveChanged)
    Q_PROPERTY(int exclusiveSel READ exclusiveSel WRITE setExclusiveSel NOTIFY exclusiveSelChanged)
    Q_PROPERTY(int delayTime READ delayTime WRITE setDelayTime NOTIFY delayTimeChanged)
    Q_PROPERTY(int delayUnit READ delayUnit WRITE setDelayUnit NOTIFY delayUnitChanged)
    Q_PROPERTY(bool delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(QList<int> assign READ assign NOTIFY assignChanged)
    Q_PROPERTY(QList<int> assignR READ assignR NOTIFY assignRChanged)
    Q_PROPERTY(QList<int> assign2 READ assign2 NOTIFY assign2Changed)
    Q_PROPERTY(QList<int> assign2R READ assign2R NOTIFY assign2RChanged)
    Q_PROPERTY(QList<int> select READ select NOTIFY selectChanged)
    Q_PROPERTY(QList<int> multiSelect READ multiSelect NOTIFY multiSelectChanged)
    Q_PROPERTY(QList<bool> mono READ mono NOTIFY monoChanged)
    Q_PROPERTY(QList<bool> dimmer READ dimmer NOTIFY dimmerChanged)
    Q_PROPERTY(QList<int> dimmerLevel READ dimmerLevel NOTIFY dimmerLevelChanged)
    Q_PROPERTY(QList<bool> muteOn READ muteOn NOTIFY muteOnChanged)
    Q_PROPERTY(QList<bool> monAdd READ monAdd NOTIFY monAddChanged)
    Q_PROPERTY(QList<int> directOutLevel READ directOutLevel NOTIFY directOutLevelChanged)
    Q_PROPERTY(QList<bool> pflToMon READ pflToMon NOTIFY pflToMonChanged)
    Q_PROPERTY(QList<bool> aflToMon READ aflToMon NOTIFY aflToMonChanged)
    Q_PROPERTY(QList<int> lockedNumber READ lockedNumber NOTIFY lockedNumberChanged)
public:
    explicit WvMonitorSetting(QObject* parent = nullptr);
    ~WvMonitorSetting() override;

    int volumeLevel() const { return m_volumeLevel; }
    void setVolumeLevel(int value);
    int monFollow() const { return m_monFollow; }
    void setMonFollow(int value);
    bool exclusive() const { return m_exclusive; }
    void setExclusive(bool value);
    int exclusiveSel() const { return m_exclusiveSel; }
    void setExclusiveSel(int value);

    int delayTime() const { return m_delayTime; }
    void setDelayTime(int value);
    bool delay() const { return m_delay; }
    void setDelay(bool value);

    int delayUnit() const { return m_delayUnit; }
    // 0-2; other units are refused.
    void setDelayUnit(int value);
    // Per location: muted by the location (plain member, no signal).
    QList<bool> muteByLocation = QList<bool>(2, false);

    QList<int> assign() const { return m_assign; }
    // Element 0-5; others are refused (-1).
    int setAssignAt(int index, int value);
    QList<int> assignR() const { return m_assignR; }
    // Element 0-5; others are refused (-1).
    int setAssignRAt(int index, int value);
    QList<int> assign2() const { return m_assign2; }
    // Element 0-5; others are refused (-1).
    int setAssign2At(int index, int value);
    QList<int> assign2R() const { return m_assign2R; }
    // Element 0-5; others are refused (-1).
    int setAssign2RAt(int index, int value);
    QList<int> select() const { return m_select; }
    // Element 0-1; others are refused (-1).
    int setSelectAt(int index, int value);
    QList<int> multiSelect() const { return m_multiSelect; }
    // Element 0-1; others are refused (-1).
    int setMultiSelectAt(int index, int value);
    QList<bool> mono() const { return m_mono; }
    // Element 0-1; others are refused (-1).
    int setMonoAt(int index, bool value);
    QList<bool> dimmer() const { return m_dimmer; }
    // Element 0-1; others are refused (-1).
    int setDimmerAt(int index, bool value);
    QList<int> dimmerLevel() const { return m_dimmerLevel; }
    // Element 0-1; others are refused (-1).
    int setDimmerLevelAt(int index, int value);
    QList<bool> muteOn() const { return m_muteOn; }
    // Element 0-1; others are refused (-1).
    int setMuteOnAt(int index, bool value);
    QList<bool> monAdd() const { return m_monAdd; }
    // Element 0-1; others are refused (-1).
    int setMonAddAt(int index, bool value);
    QList<int> directOutLevel() const { return m_directOutLevel; }
    // Element 0-1; others are refused (-1).
    int setDirectOutLevelAt(int index, int value);
    QList<bool> pflToMon() const { return m_pflToMon; }
    // Element 0-1; others are refused (-1).
    int setPflToMonAt(int index, bool value);
    QList<bool> aflToMon() const { return m_aflToMon; }
    // Element 0-1; others are refused (-1).
    int setAflToMonAt(int index, bool value);
    QList<int> lockedNumber() const { return m_lockedNumber; }
    // Element 0-1; others are refused (-1).
    int setLockedNumberAt(int index, int value);

Q_SIGNALS:
    void assignChanged();
    void assignRChanged();
    void assign2Changed();
    void assign2RChanged();
    void selectChanged();
    void multiSelectChanged();
    void monoChanged();
    void dimmerChanged();
    void dimmerLevelChanged();
    void muteOnChanged();
    void monAddChanged();
    void directOutLevelChanged();
    void pflToMonChanged();
    void aflToMonChanged();
    void lockedNumberChanged();
    void delayTimeChanged();
    void delayChanged();
    void delayUnitChanged();
    void volumeLevelChanged(int volumeLevel);
    void monFollowChanged(int monFollow);
    void exclusiveChanged(bool exclusive);
    void exclusiveSelChanged(int exclusiveSel);

private:
    int m_volumeLevel = 0;
    int m_monFollow = 0;
    bool m_exclusive = false;
    int m_exclusiveSel = 0;
    int m_delayTime = 0;
    bool m_delay = false;
    int m_delayUnit = 0;
    QList<int> m_assign = QList<int>(6, 0);
    QList<int> m_assignR = QList<int>(6, 0);
    QList<int> m_assign2 = QList<int>(6, 0);
    QList<int> m_assign2R = QList<int>(6, 0);
    QList<int> m_select = QList<int>(2, 0);
    QList<int> m_multiSelect = QList<int>(2, 0);
    QList<bool> m_mono = QList<bool>(2, false);
    QList<bool> m_dimmer = QList<bool>(2, false);
    QList<int> m_dimmerLevel = QList<int>(2, 0);
    QList<bool> m_muteOn = QList<bool>(2, false);
    QList<bool> m_monAdd = QList<bool>(2, false);
    QList<int> m_directOutLevel = QList<int>(2, 0);
    QList<bool> m_pflToMon = QList<bool>(2, false);
    QList<bool> m_aflToMon = QList<bool>(2, false);
    QList<int> m_lockedNumber = QList<int>(2, 0);
};
