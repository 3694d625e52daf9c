#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's effect parameters.
class WvModuleFxCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleFxCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleFxCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeFx;

private:
    WvDataManager* m_manager;
};
