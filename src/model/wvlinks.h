#pragma once

#include <QList>
#include <QObject>

// Mixes 1-22: (getter, setter suffix, index).
#define WV_LINKS_MIXES(X) \
    X(mixer1, Mixer1, 0) X(mixer2, Mixer2, 1) X(mixer3, Mixer3, 2) X(mixer4, Mixer4, 3) \
    X(mixer5, Mixer5, 4) X(mixer6, Mixer6, 5) X(mixer7, Mixer7, 6) X(mixer8, Mixer8, 7) \
    X(mixer9, Mixer9, 8) X(mixer10, Mixer10, 9) X(mixer11, Mixer11, 10) X(mixer12, Mixer12, 11) \
    X(mixer13, Mixer13, 12) X(mixer14, Mixer14, 13) X(mixer15, Mixer15, 14) X(mixer16, Mixer16, 15) \
    X(mixer17, Mixer17, 16) X(mixer18, Mixer18, 17) X(mixer19, Mixer19, 18) X(mixer20, Mixer20, 19) \
    X(mixer21, Mixer21, 20) X(mixer22, Mixer22, 21)

#define WV_LINKS_PROPERTY(n, N, i) Q_PROPERTY(int n READ n WRITE set##N NOTIFY n##Changed)
#define WV_LINKS_GETTER(n, N, i) int n() const { return m_status[i]; }
#define WV_LINKS_SIGNAL(n, N, i) void n##Changed(int n);
#define WV_LINKS_SLOT(n, N, i) bool set##N(int n) { return store(i, n); }

// Per mix: left half of a linked stereo pair, right half, or unlinked.
class WvLinks : public QObject
{
    Q_OBJECT
    WV_LINKS_MIXES(WV_LINKS_PROPERTY)
public:
    // Per mix: left half of a linked pair, right half, or unlinked.
    enum LinkStatus {
        KLink_None = 0,
        KLink_Linked = 1,
        KLink_LinkPrev = 2,
    };
    Q_ENUM(LinkStatus)

    static constexpr int kMixes = 22;
    // The data manager's link list: 39 channel pairs, then 21 mix pairs.
    static constexpr int kLinkListSize = 60;
    static constexpr int kFirstMixPair = 39;

    explicit WvLinks(QObject* parent = nullptr);
    ~WvLinks() override;

    WV_LINKS_MIXES(WV_LINKS_GETTER)

    // Status of MIX index+1; 0 outside 0-21.
    Q_INVOKABLE int linkStatus(int index) const;
    // MIX 1-21 only (MIX 22 has no flag of its own): 1 when stored, 0 otherwise.
    Q_INVOKABLE int setLink(int index, int status);
    // Rebuilds every mix's status from the 60-entry link list.
    Q_INVOKABLE void updateAllList(const QList<bool>& link);

Q_SIGNALS:
    WV_LINKS_MIXES(WV_LINKS_SIGNAL)

public Q_SLOTS:
    WV_LINKS_MIXES(WV_LINKS_SLOT)

private:
    bool store(int index, int status);

    int m_status[kMixes] = {};
};
