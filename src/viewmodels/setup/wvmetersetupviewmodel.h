#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMeterSetupView page, one object per screen.
class WvMeterSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool sw READ sw WRITE setSw NOTIFY swChanged)
public:
    WvMeterSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMeterSetupViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;

    // Tab shown: false metering points, true meter headroom.
    bool sw() const { return m_sw; }
    void setSw(bool value);

Q_SIGNALS:
    void swChanged();

private:
    bool m_sw = false;
};
