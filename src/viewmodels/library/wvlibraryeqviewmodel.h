#pragma once

#include <QByteArray>

#include "viewmodels/library/wvlibraryviewmodelbase.h"

// View model of the KLibraryEQ page, one object per screen.
class WvLibraryEQViewModel : public WvLibraryViewModelBase
{
    Q_OBJECT
public:
    WvLibraryEQViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvLibraryEQViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    // Loads a received library entry into the temporary values.
    int riffToTempValues(const QByteArray& data);
    // Copies the temporary values into the preview.
    void appDisplayTempData();

private:
    QByteArray m_tempData;
};
