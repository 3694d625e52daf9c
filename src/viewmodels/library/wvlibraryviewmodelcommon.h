#pragma once

#include "viewmodels/library/wvlibraryviewmodelbase.h"

// Base of the gate, GEQ, comp and FX libraries, which share one page layout.
class WvLibraryViewModelCommon : public WvLibraryViewModelBase
{
    Q_OBJECT
public:
    WvLibraryViewModelCommon(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvLibraryViewModelCommon() override;
};
