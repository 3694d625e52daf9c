#pragma once

#include "surface/wvcheditinputmeter.h"

// The meters of a dynamics tab: the input tab's meters plus key-in levels and
// the gain reduction.
class WvChEditDynMeter : public WvChEditInputMeter
{
    Q_OBJECT
    Q_PROPERTY(QObject* keyInL READ keyInLObject CONSTANT)
    Q_PROPERTY(QObject* keyInR READ keyInRObject CONSTANT)
    Q_PROPERTY(double gainReduction READ gainReduction NOTIFY gainReductionChanged)
public:
    explicit WvChEditDynMeter(QObject* parent = nullptr);

    WvMeterData* keyInL() const { return m_keyInL; }
    WvMeterData* keyInR() const { return m_keyInR; }
    double gainReduction() const { return m_gainReduction; }

    void setKeyInLevels(double left, double right, qint64 intervalMs);
    void setKeyInOverLoadReal(bool left, bool right);
    // Values above 10000 dB are not gain reductions and are ignored.
    void setGainReduction(double db);
    void reset() override;

Q_SIGNALS:
    void gainReductionChanged(double gainReduction);

private:
    QObject* keyInLObject() const;
    QObject* keyInRObject() const;

    WvMeterData* m_keyInL;
    WvMeterData* m_keyInR;
    double m_gainReduction = 0.0;
};
