#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelcommon.h"

// View model of the KLibraryFx page, one object per screen.
class WvLibraryFxViewModel : public WvLibraryViewModelCommon
{
    Q_OBJECT
public:
    WvLibraryFxViewModel(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvLibraryFxViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);
};
