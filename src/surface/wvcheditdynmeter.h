#pragma once

#include "surface/wvcheditinputmeter.h"

// The meters of a dynamics tab: the input tab's meters plus key-in levels and
// the gain reduction.
class WvChEditDynMeter : public WvChEditInputMeter
{
    Q_OBJECT
    Q_PROPERTY(QObject* keyInMeterL READ keyInMeterLObject CONSTANT)
    Q_PROPERTY(QObject* keyInMeterR READ keyInMeterRObject CONSTANT)
    Q_PROPERTY(double gainReduction READ gainReduction WRITE setGainReduction NOTIFY gainReductionChanged)
public:
    explicit WvChEditDynMeter(QObject* parent = nullptr);

    WvMeterData* keyInMeterL() const { return m_keyInMeterL; }
    WvMeterData* keyInMeterR() const { return m_keyInMeterR; }
    double gainReduction() const { return m_gainReduction; }

    void setKeyInLevels(double left, double right, qint64 intervalMs);
    void setKeyInOverLoadReal(bool left, bool right);
    // Values above 10000 dB are not gain reductions and are ignored.
    void setGainReduction(double db);

    void updateHold(qint64 now, int holdTime) override;
    void clearPeak() override;
    void clearOverLoad() override;
    // The gain reduction is the manager's to set; a reset leaves it.
    void reset() override;

Q_SIGNALS:
    void gainReductionChanged();

private:
    QObject* keyInMeterLObject() const;
    QObject* keyInMeterRObject() const;

    WvMeterData* m_keyInMeterL;
    WvMeterData* m_keyInMeterR;
    double m_gainReduction = 0.0;
};
