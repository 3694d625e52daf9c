#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvRoutingView page, one object per screen.
class KvRoutingViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(int selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
public:
    KvRoutingViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvRoutingViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;

    // Page tab 0-5.
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int value);
    // Selected row 0-2 of the port-to-port inputs, eight to a row.
    int selectedSection() const { return m_selectedSection; }
    void setSelectedSection(int value);
    // value dB added to the analog head amp of port-to-port input selectedSection × 8 + arg_index (tab 4).
    Q_INVOKABLE void handleEncoderEvent_public(int arg_index, int arg_value);
    void handleEncoderEvent(int index, bool fine, int value) override;

Q_SIGNALS:
    void tabIndexChanged();
    void selectedSectionChanged();

private:
    int m_tabIndex = 0;
    int m_selectedSection = 0;
};
