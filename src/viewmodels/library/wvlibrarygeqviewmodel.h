#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelcommon.h"

// View model of the KLibraryGEQ page, one object per screen.
class WvLibraryGEQViewModel : public WvLibraryViewModelCommon
{
    Q_OBJECT
public:
    WvLibraryGEQViewModel(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvLibraryGEQViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Leaving for a view unrelated to the GEQ ends GEQ fader control.
    void onViewChanging(int nextViewType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);
};
