#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelbase.h"

// View model of the KLibraryModule_FxRtn page, one object per screen.
class WvLibraryModuleFxRtnViewModel : public WvLibraryViewModelBase
{
    Q_OBJECT
public:
    WvLibraryModuleFxRtnViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvLibraryModuleFxRtnViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Shows a library entry received from the console in the preview.
    void appDisplayLibraryData(const QByteArray& data);
};
