#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's EQ parameters.
class WvModuleEqCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleEqCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleEqCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeEq;

private:
    WvDataManager* m_manager;
};
