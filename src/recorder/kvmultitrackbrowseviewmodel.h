#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvMultiTrackBrowseView page, one object per screen.
class KvMultiTrackBrowseViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvMultiTrackBrowseViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvMultiTrackBrowseViewModel() override;
};
