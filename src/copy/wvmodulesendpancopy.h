#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's send and pan parameters.
class WvModuleSendPanCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleSendPanCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleSendPanCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeSend;

private:
    WvDataManager* m_manager;
};
