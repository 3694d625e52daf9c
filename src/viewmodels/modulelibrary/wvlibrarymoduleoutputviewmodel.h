#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelbase.h"

// View model of the KLibraryModule_Output page, one object per screen.
class WvLibraryModuleOutputViewModel : public WvLibraryViewModelBase
{
    Q_OBJECT
public:
    WvLibraryModuleOutputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvLibraryModuleOutputViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Leaving for a view unrelated to the GEQ ends GEQ fader control.
    void onViewChanging(int nextViewType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);
};
