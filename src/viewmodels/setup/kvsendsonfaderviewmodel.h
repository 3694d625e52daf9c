#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvSendsOnFaderView page, one object per screen.
class KvSendsOnFaderViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvSendsOnFaderViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvSendsOnFaderViewModel() override;
};
