#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvLibraryKeyboardView page, one object per screen.
class KvLibraryKeyboardViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvLibraryKeyboardViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvLibraryKeyboardViewModel() override;
};
