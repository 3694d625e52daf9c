#pragma once

#include <QList>
#include <QObject>

// Status-out group assignment (one object for mute, one for solo): which of the
// 85 channel slots belong to each of the 8 groups.
class KvStatusOutGrpAssign : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> grpAsgn1 READ grpAsgn1 NOTIFY grpAsgn1Changed)
    Q_PROPERTY(QList<bool> grpAsgn2 READ grpAsgn2 NOTIFY grpAsgn2Changed)
    Q_PROPERTY(QList<bool> grpAsgn3 READ grpAsgn3 NOTIFY grpAsgn3Changed)
    Q_PROPERTY(QList<bool> grpAsgn4 READ grpAsgn4 NOTIFY grpAsgn4Changed)
    Q_PROPERTY(QList<bool> grpAsgn5 READ grpAsgn5 NOTIFY grpAsgn5Changed)
    Q_PROPERTY(QList<bool> grpAsgn6 READ grpAsgn6 NOTIFY grpAsgn6Changed)
    Q_PROPERTY(QList<bool> grpAsgn7 READ grpAsgn7 NOTIFY grpAsgn7Changed)
    Q_PROPERTY(QList<bool> grpAsgn8 READ grpAsgn8 NOTIFY grpAsgn8Changed)
public:
    static constexpr int kGroups = 8;
    // CH 1-40, ST IN 1-2, FX RTN 1-4, MIX 1-22, MAIN, DCA 1-8, mute groups 1-8.
    static constexpr int kSlots = 85;

    explicit KvStatusOutGrpAssign(QObject* parent = nullptr);
    ~KvStatusOutGrpAssign() override;

    // The channel's slot 0-84, or -1.
    Q_INVOKABLE static int chidToIndex(int chid);
    void setGroup1(int chid, bool on) { setGroup(0, chid, on); }
    void setGroup2(int chid, bool on) { setGroup(1, chid, on); }
    void setGroup3(int chid, bool on) { setGroup(2, chid, on); }
    void setGroup4(int chid, bool on) { setGroup(3, chid, on); }
    void setGroup5(int chid, bool on) { setGroup(4, chid, on); }
    void setGroup6(int chid, bool on) { setGroup(5, chid, on); }
    void setGroup7(int chid, bool on) { setGroup(6, chid, on); }
    void setGroup8(int chid, bool on) { setGroup(7, chid, on); }
    Q_INVOKABLE bool isAssigned(int group, int chid) const;
    // Slot state without mapping; false outside the lists.
    bool slot(int group, int slot) const;
    // Writes the slot directly, with no signal; false outside the lists.
    bool setSlot(int group, int slot, bool on);
    // All eight lists, with no signal.
    KvStatusOutGrpAssign& copyFrom(const KvStatusOutGrpAssign& other);
    // All eight lists, then each group's signal in order.
    void assignFrom(const KvStatusOutGrpAssign& other);

    QList<bool> grpAsgn1() const { return m_groups.at(0); }
    QList<bool> grpAsgn2() const { return m_groups.at(1); }
    QList<bool> grpAsgn3() const { return m_groups.at(2); }
    QList<bool> grpAsgn4() const { return m_groups.at(3); }
    QList<bool> grpAsgn5() const { return m_groups.at(4); }
    QList<bool> grpAsgn6() const { return m_groups.at(5); }
    QList<bool> grpAsgn7() const { return m_groups.at(6); }
    QList<bool> grpAsgn8() const { return m_groups.at(7); }

Q_SIGNALS:
    void groupChanged(int group);
    void grpAsgn1Changed();
    void grpAsgn2Changed();
    void grpAsgn3Changed();
    void grpAsgn4Changed();
    void grpAsgn5Changed();
    void grpAsgn6Changed();
    void grpAsgn7Changed();
    void grpAsgn8Changed();

private:
    void setGroup(int group, int chid, bool on);
    void announce(int group);

    QList<QList<bool>> m_groups;
};
