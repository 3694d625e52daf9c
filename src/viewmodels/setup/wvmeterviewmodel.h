#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMeterView page, one object per screen.
class WvMeterViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int lastPageIndex READ lastPageIndex WRITE setLastPageIndex NOTIFY lastPageIndexChanged)
public:
    WvMeterViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMeterViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;

    // Page shown: 0 all layers, 1 outputs, 2 custom, 3-9 layers 1-7; 10 in a key means the last one.
    int lastPageIndex() const { return m_lastPageIndex; }
    void setLastPageIndex(int value);

Q_SIGNALS:
    void lastPageIndexChanged(int index);

private:
    int m_lastPageIndex = 1;
};
