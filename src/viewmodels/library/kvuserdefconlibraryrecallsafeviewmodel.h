#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KUserDefConLibraryRecallSafeView page, one object per screen.
class KvUserDefConLibraryRecallSafeViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvUserDefConLibraryRecallSafeViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvUserDefConLibraryRecallSafeViewModel() override;
};
