#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelbase.h"

// View model of the KLibraryModule_Input page, one object per screen.
class WvLibraryModuleInputViewModel : public WvLibraryViewModelBase
{
    Q_OBJECT
public:
    WvLibraryModuleInputViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvLibraryModuleInputViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);
};
