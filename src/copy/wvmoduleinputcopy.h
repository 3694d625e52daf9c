#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's input parameters.
class WvModuleInputCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleInputCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleInputCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeInput;

private:
    WvDataManager* m_manager;
};
