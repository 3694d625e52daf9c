#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvEditKeyboardView page, one object per screen.
class KvEditKeyboardViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
public:
    KvEditKeyboardViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvEditKeyboardViewModel() override;

    bool isSupportedChannelType(int channelType) override;

    // Open part of the keyboard: 0 name keys, 1 colour palette, 2 icon palette.
    // One value shared by the keyboards of all screens; only the instance
    // written to reports a change.
    int tabIndex() const;
    void setTabIndex(int index);

Q_SIGNALS:
    void tabIndexChanged(int param);
};
