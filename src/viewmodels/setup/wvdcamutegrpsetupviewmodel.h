#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KDcaMuteGrpSetupView page, one object per screen.
class WvDcaMuteGrpSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
    // Entry 0: the DCA the DCA page shows.
    Q_PROPERTY(QList<int> dcaMuteGroupSelectTabIndex READ dcaMuteGroupSelectTabIndex WRITE
                   setDcaMuteGroupSelectTabIndex NOTIFY dcaMuteGroupSelectTabIndexChanged)
public:
    WvDcaMuteGrpSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvDcaMuteGrpSetupViewModel() override;

    QList<int> dcaMuteGroupSelectTabIndex() const { return m_dcaMuteGroupSelectTabIndex; }
    void setDcaMuteGroupSelectTabIndex(const QList<int>& list);

Q_SIGNALS:
    void dcaMuteGroupSelectTabIndexChanged();

private:
    QList<int> m_dcaMuteGroupSelectTabIndex{0, 0};
};
