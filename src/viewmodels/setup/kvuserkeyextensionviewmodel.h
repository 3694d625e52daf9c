#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KUserKeyExtensionView page, one object per screen.
class KvUserKeyExtensionViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvUserKeyExtensionViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvUserKeyExtensionViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
