#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvRoutingView page, one object per screen.
class KvRoutingViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
public:
    KvRoutingViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvRoutingViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;

    // Page tab 0-5.
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int value);

Q_SIGNALS:
    void tabIndexChanged();

private:
    int m_tabIndex = 0;
};
