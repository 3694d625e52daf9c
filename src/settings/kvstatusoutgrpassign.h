#pragma once

#include <QHash>
#include <QList>
#include <QObject>

// Status-out group assignment (one object for mute, one for solo): the
// channels of each of the 8 groups.
class KvStatusOutGrpAssign : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGroups = 8;

    explicit KvStatusOutGrpAssign(QObject* parent = nullptr);
    ~KvStatusOutGrpAssign() override;

    void setGroup1(int chid, bool on) { setGroup(0, chid, on); }
    void setGroup2(int chid, bool on) { setGroup(1, chid, on); }
    void setGroup3(int chid, bool on) { setGroup(2, chid, on); }
    void setGroup4(int chid, bool on) { setGroup(3, chid, on); }
    void setGroup5(int chid, bool on) { setGroup(4, chid, on); }
    void setGroup6(int chid, bool on) { setGroup(5, chid, on); }
    void setGroup7(int chid, bool on) { setGroup(6, chid, on); }
    void setGroup8(int chid, bool on) { setGroup(7, chid, on); }
    Q_INVOKABLE bool isAssigned(int group, int chid) const;

Q_SIGNALS:
    void groupChanged(int group);

private:
    void setGroup(int group, int chid, bool on);

    QList<QHash<int, bool>> m_groups;
};
