#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelcommon.h"

// View model of the KLibraryComp page, one object per screen.
class WvLibraryCompViewModel : public WvLibraryViewModelCommon
{
    Q_OBJECT
public:
    WvLibraryCompViewModel(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvLibraryCompViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayGraph(const QByteArray& data);
};
