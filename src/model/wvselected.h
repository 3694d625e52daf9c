#pragma once

#include <QObject>

// Send targets 0-21 = MIX 1-22, 22-25 = FX 1-4: (getter, setter suffix, target).
#define WV_SELECTED_TARGETS(X) \
    X(mix1Selected, Mix1Selected, 0) X(mix2Selected, Mix2Selected, 1) \
    X(mix3Selected, Mix3Selected, 2) X(mix4Selected, Mix4Selected, 3) \
    X(mix5Selected, Mix5Selected, 4) X(mix6Selected, Mix6Selected, 5) \
    X(mix7Selected, Mix7Selected, 6) X(mix8Selected, Mix8Selected, 7) \
    X(mix9Selected, Mix9Selected, 8) X(mix10Selected, Mix10Selected, 9) \
    X(mix11Selected, Mix11Selected, 10) X(mix12Selected, Mix12Selected, 11) \
    X(mix13Selected, Mix13Selected, 12) X(mix14Selected, Mix14Selected, 13) \
    X(mix15Selected, Mix15Selected, 14) X(mix16Selected, Mix16Selected, 15) \
    X(mix17Selected, Mix17Selected, 16) X(mix18Selected, Mix18Selected, 17) \
    X(mix19Selected, Mix19Selected, 18) X(mix20Selected, Mix20Selected, 19) \
    X(mix21Selected, Mix21Selected, 20) X(mix22Selected, Mix22Selected, 21) \
    X(fx1Selected, Fx1Selected, 22) X(fx2Selected, Fx2Selected, 23) \
    X(fx3Selected, Fx3Selected, 24) X(fx4Selected, Fx4Selected, 25)

#define WV_SELECTED_PROPERTY(n, N, i) Q_PROPERTY(bool n READ n WRITE set##N NOTIFY n##Changed)
#define WV_SELECTED_GETTER(n, N, i) bool n() const { return m_selected[i]; }
#define WV_SELECTED_SIGNAL(n, N, i) void n##Changed(bool n);
#define WV_SELECTED_SLOT(n, N, i) void set##N(bool n) { setSelected(i, n); }

// One "selected" flag per send target, for the home screen's sends area.
class WvSelected : public QObject
{
    Q_OBJECT
    WV_SELECTED_TARGETS(WV_SELECTED_PROPERTY)
public:
    static constexpr int kTargets = 26;

    explicit WvSelected(QObject* parent = nullptr);
    ~WvSelected() override;

    WV_SELECTED_TARGETS(WV_SELECTED_GETTER)

    // Target 0-25; any other index (-1 included) changes nothing.
    void setSelected(int index, bool selected);
    bool isSelected(int index) const;

Q_SIGNALS:
    WV_SELECTED_TARGETS(WV_SELECTED_SIGNAL)

public Q_SLOTS:
    WV_SELECTED_TARGETS(WV_SELECTED_SLOT)

private:
    bool m_selected[kTargets] = {};
};
