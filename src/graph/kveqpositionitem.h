#pragma once

#include "graph/kveqbanditem.h"

// An EQ item whose screen places touch areas on the drawn bands: the positions
// used by the last frame are published back, and a selected handle is kept.
class KvEqPositionItem : public KvEqBandItem
{
    Q_OBJECT
    Q_PROPERTY(int lowXPosition READ lowXPosition NOTIFY lowXPositionChanged)
    Q_PROPERTY(int lowMidXPosition READ lowMidXPosition NOTIFY lowMidXPositionChanged)
    Q_PROPERTY(int highMidXPosition READ highMidXPosition NOTIFY highMidXPositionChanged)
    Q_PROPERTY(int highXPosition READ highXPosition NOTIFY highXPositionChanged)
    Q_PROPERTY(int hpfXPosition READ hpfXPosition NOTIFY hpfXPositionChanged)
    Q_PROPERTY(int selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY selectedIconChanged)
public:
    // The curves both the EQ graph and the library preview draw, as the first
    // children of their trees: the combined curve and its fill, each band alone
    // (shown while switched off), and the HPF alone with its fill (shown while
    // the EQ is off).
    enum CurveChild { CombinedFill, CombinedCurve, LowCurve, LowMidCurve, HighMidCurve, HighCurve, HpfCurve, HpfFill,
                      CurveChildCount };

    int lowXPosition() const { return m_published[Low]; }
    int lowMidXPosition() const { return m_published[LowMid]; }
    int highMidXPosition() const { return m_published[HighMid]; }
    int highXPosition() const { return m_published[High]; }
    int hpfXPosition() const { return m_published[Hpf]; }
    int selectedIcon() const { return m_selectedIcon; }
    void setSelectedIcon(int v) { kvStore(this, m_selectedIcon, v, &KvEqPositionItem::selectedIconChanged); }

signals:
    // Emitted from the scene-graph update, on the render thread when the loop is
    // threaded: C++ receivers connect with automatic or queued connections.
    void lowXPositionChanged();
    void lowMidXPositionChanged();
    void highMidXPositionChanged();
    void highXPositionChanged();
    void hpfXPositionChanged();
    void selectedIconChanged();

protected:
    using KvEqBandItem::KvEqBandItem;
    // The HPF, low, low-mid, high-mid and high positions, each set and
    // signalled only when it changed.
    void publishPositions();

    // Appends them.
    static void appendCurveChildren(QSGNode* root, int points);
    // Sets their colours and vertices over `points` points, one pixel apart;
    // bands and HPF in the combined curve count `factor` times, and `extra`
    // (when given, one value per point) is added to it.
    void drawCurves(QSGNode* root, int points, float factor, const float* extra);

    int m_selectedIcon = -1;

private:
    int m_published[kBands + 1] = {};
};
