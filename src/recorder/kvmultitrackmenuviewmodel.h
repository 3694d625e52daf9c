#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvMultiTrackMenuView page, one object per screen.
class KvMultiTrackMenuViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvMultiTrackMenuViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvMultiTrackMenuViewModel() override;
};
