#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvRecPlayView page, one object per screen.
class KvRecPlayViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvRecPlayViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvRecPlayViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
