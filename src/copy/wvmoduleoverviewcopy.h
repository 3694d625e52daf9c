#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's overview (whole signal path) parameters.
class WvModuleOverviewCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleOverviewCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleOverviewCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeOverview;

private:
    WvDataManager* m_manager;
};
