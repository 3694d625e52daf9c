#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvMultiTrackRecorderView page, one object per screen.
class KvMultiTrackRecorderViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvMultiTrackRecorderViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvMultiTrackRecorderViewModel() override;

    void onActivated() override;
    void onDeactivated() override;
};
