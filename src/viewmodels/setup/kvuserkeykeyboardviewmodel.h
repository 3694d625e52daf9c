#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KUserKeyKeyboardView page, one object per screen.
class KvUserKeyKeyboardViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvUserKeyKeyboardViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvUserKeyKeyboardViewModel() override;
};
