#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KAutoMixerView page, one object per screen.
class KvAutoMixerViewModel : public WvViewModelBase
{
    Q_OBJECT
public:
    KvAutoMixerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvAutoMixerViewModel() override;

    void onActivated() override;
    void onDeactivated() override;

    // Priorities are not sent while priority inhibit is on. Groups 0-3; others change nothing.
    Q_INVOKABLE void setTopPriorityOn(bool isOn);
    Q_INVOKABLE void setGroupPriorityOn(int index, bool isOn);
    Q_INVOKABLE void setGroupBpfOn(int index, bool isOn);
    Q_INVOKABLE void setGroupOn(int index, bool isOn);
};
