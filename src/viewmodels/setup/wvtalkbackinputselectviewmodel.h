#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KTalkbackInputSelectView page, one object per screen.
class WvTalkbackInputSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvTalkbackInputSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvTalkbackInputSelectViewModel() override;
};
