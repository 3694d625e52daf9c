#pragma once

#include "library/wvlibrarycommon.h"

// The EQ library.
class WvLibraryEq : public WvLibraryCommon
{
    Q_OBJECT
public:
    explicit WvLibraryEq(WvDataManager* manager, QObject* parent = nullptr);
    ~WvLibraryEq() override;
};
