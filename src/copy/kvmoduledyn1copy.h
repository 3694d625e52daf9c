#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's gate, expander and de-esser parameters.
class KvModuleDyn1Copy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    KvModuleDyn1Copy(WvDataManager* manager, QObject* parent);
    ~KvModuleDyn1Copy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeDyn1;

private:
    WvDataManager* m_manager;
};
