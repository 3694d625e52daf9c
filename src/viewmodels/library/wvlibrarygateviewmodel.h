#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelcommon.h"

// View model of the KLibraryGate page, one object per screen.
class WvLibraryGateViewModel : public WvLibraryViewModelCommon
{
    Q_OBJECT
public:
    WvLibraryGateViewModel(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvLibraryGateViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayGraph(const QByteArray& data);
};
