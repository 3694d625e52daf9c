#pragma once

#include "library/wvlibrarycommon.h"

// The whole-module library of output buses.
class WvLibraryModuleOutput : public WvLibraryCommon
{
    Q_OBJECT
public:
    explicit WvLibraryModuleOutput(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryModuleOutput() override;
};
