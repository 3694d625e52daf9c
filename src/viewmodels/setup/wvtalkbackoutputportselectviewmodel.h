#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KTalkbackOutputPortSelectView page, one object per screen.
class WvTalkbackOutputPortSelectViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    WvTalkbackOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvTalkbackOutputPortSelectViewModel() override;
};
