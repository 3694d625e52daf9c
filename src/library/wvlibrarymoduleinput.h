#pragma once

#include "library/wvlibrarycommon.h"

// The whole-module library of input channels.
class WvLibraryModuleInput : public WvLibraryCommon
{
    Q_OBJECT
public:
    explicit WvLibraryModuleInput(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryModuleInput() override;
};
