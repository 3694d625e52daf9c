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

    // Automatic-recording commands to the recorder card; a level above 0 is not sent.
    Q_INVOKABLE void sendSetStartLevelCmd(int level);
    Q_INVOKABLE void sendSetEndLevelCmd(int level);
    Q_INVOKABLE void sendSetEndTimeCmd(int time);
};
