#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's graphic EQ parameters.
class WvModuleGeqCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleGeqCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleGeqCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeGEq;

private:
    WvDataManager* m_manager;
};
