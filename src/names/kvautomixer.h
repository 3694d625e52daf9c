#pragma once

#include <QList>
#include <functional>
#include <QColor>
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
    Q_PROPERTY(QList<int> groupBpf READ groupBpf NOTIFY groupBpfChanged)
    Q_PROPERTY(QList<int> groupReleaseTime READ groupReleaseTime NOTIFY groupReleaseTimeChanged)
    Q_PROPERTY(QList<bool> isGroupBpfOn READ isGroupBpfOn NOTIFY isGroupBpfOnChanged)
    Q_PROPERTY(QList<int> chGroup READ chGroup NOTIFY chGroupChanged)
    Q_PROPERTY(QList<int> chWeight READ chWeight NOTIFY chWeightChanged)
    Q_PROPERTY(QList<bool> chPriority READ chPriority NOTIFY chPriorityChanged)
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
    void setChPriority(int channel, bool on, bool send);

    QList<int> groupBpf() const { return m_groupBpf; }
    // Element 0-3; others are refused (-1).
    int setGroupBpfAt(int index, int value);
    QList<int> groupReleaseTime() const { return m_groupReleaseTime; }
    // Element 0-3; others are refused (-1).
    int setGroupReleaseTimeAt(int index, int value);
    QList<bool> isGroupBpfOn() const { return m_isGroupBpfOn; }
    // Element 0-3; others are refused (-1).
    int setIsGroupBpfOnAt(int index, bool value);
    QList<int> chGroup() const { return m_chGroup; }
    // Element 0-15; others are refused (-1).
    int setChGroupAt(int index, int value);
    QList<int> chWeight() const { return m_chWeight; }
    // Element 0-15; others are refused (-1).
    int setChWeightAt(int index, int value);
    // The weight of CH 1-16 (channel id 0-15) from an operation: limited to -15..15,
    // stored and written to the console as one byte; the right half of a linked
    // pair follows locally (the console links it itself).
    void setWeights(int chid, int weight);
    // Writes one channel's weight to the console, and reads the stereo-link list;
    // both set by the data manager.
    using WeightWriter = std::function<void(int chid, int weight)>;
    void setWeightWriter(WeightWriter writer) { m_weightWriter = std::move(writer); }
    using LinkReader = std::function<QList<bool>()>;
    void setLinkReader(LinkReader reader) { m_linkReader = std::move(reader); }
    QList<bool> chPriority() const { return m_chPriority; }
    // Element 0-15; others are refused (-1).
    int setChPriorityAt(int index, bool value);

    // CH 1-15 take part; CH 16 only while it is not linked to CH 17.
    Q_INVOKABLE bool isEnableAutoMixer(int chid) const;
    // Group 1-4 (A-D) in its bright or dark colour; any other number is grey.
    Q_INVOKABLE QColor getGroupColor(int group, bool isOn) const;
    Q_INVOKABLE QColor getGroupColor(int group) const { return getGroupColor(group, true); }
    // "A"-"D" for group 1-4, "---" otherwise.
    Q_INVOKABLE QString getGroupString(int group) const;

Q_SIGNALS:
    void groupBpfChanged();
    void groupReleaseTimeChanged();
    void isGroupBpfOnChanged();
    void chGroupChanged();
    void chWeightChanged();
    void chPriorityChanged();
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
    QList<int> m_groupBpf = QList<int>(4, 0);
    QList<int> m_groupReleaseTime = QList<int>(4, 0);
    QList<bool> m_isGroupBpfOn = QList<bool>(4, false);
    QList<int> m_chGroup = QList<int>(16, 0);
    QList<int> m_chWeight = QList<int>(16, 0);
    QList<bool> m_chPriority = QList<bool>(16, false);
    WeightWriter m_weightWriter;
    LinkReader m_linkReader;
};
