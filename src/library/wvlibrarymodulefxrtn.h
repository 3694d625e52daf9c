#pragma once

#include "library/wvlibrarycommon.h"

// The whole-module library of effect returns.
class WvLibraryModuleFxRtn : public WvLibraryCommon
{
    Q_OBJECT
public:
    explicit WvLibraryModuleFxRtn(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryModuleFxRtn() override;
};
