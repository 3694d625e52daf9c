#pragma once

#include <QList>
#include <QObject>

// The automatic mixer: on/off, groups and the priority states.
class KvAutoMixer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(int topPriorityGroup READ topPriorityGroup WRITE setTopPriorityGroup NOTIFY topPriorityGroupChanged)
    Q_PROPERTY(bool isTopPriorityOn READ isTopPriorityOn NOTIFY isTopPriorityOnChanged)
    Q_PROPERTY(QList<bool> isGroupPriorityOn READ isGroupPriorityOn NOTIFY isGroupPriorityOnChanged)
    Q_PROPERTY(bool isPriorityInhibitOn READ isPriorityInhibitOn NOTIFY isPriorityInhibitOnChanged)
    Q_PROPERTY(QList<bool> isGroupOn READ isGroupOn NOTIFY isGroupOnChanged)
public:
    static constexpr int kGroups = 4;

    explicit KvAutoMixer(QObject* parent = nullptr);
    ~KvAutoMixer() override;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    int topPriorityGroup() const { return m_topPriorityGroup; }
    void setTopPriorityGroup(int group);
    bool isTopPriorityOn() const { return m_isTopPriorityOn; }
    QList<bool> isGroupPriorityOn() const { return m_isGroupPriorityOn; }
    bool isPriorityInhibitOn() const { return m_isPriorityInhibitOn; }
    QList<bool> isGroupOn() const { return m_isGroupOn; }

    // Top priority stays off while priority inhibit is on.
    void setIsTopPriorityOn(bool on);
    void setIsGroupPriorityOn(int group, bool on);
    // Turning inhibit on clears the other priorities.
    void setIsPriorityInhibitOn(bool on);
    void setIsGroupOn(int group, bool on);

Q_SIGNALS:
    void isOnChanged();
    void topPriorityGroupChanged();
    void isTopPriorityOnChanged();
    void isGroupPriorityOnChanged();
    void isPriorityInhibitOnChanged();
    void isGroupOnChanged();

private:
    bool m_isOn = false;
    int m_topPriorityGroup = 0;
    bool m_isTopPriorityOn = false;
    QList<bool> m_isGroupPriorityOn;
    bool m_isPriorityInhibitOn = false;
    QList<bool> m_isGroupOn;
};
