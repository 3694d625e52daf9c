#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvMultiTrackModeSelectView page, one object per screen.
class KvMultiTrackModeSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvMultiTrackModeSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvMultiTrackModeSelectViewModel() override;
};
