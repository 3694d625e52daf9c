#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's audio-follow-video parameters.
class WvModuleAfvCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleAfvCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleAfvCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeAfv;

private:
    WvDataManager* m_manager;
};
