#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's compressor and ducker parameters.
class KvModuleDyn2Copy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    KvModuleDyn2Copy(WvDataManager* manager, QObject* parent);
    ~KvModuleDyn2Copy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeDyn2;

private:
    WvDataManager* m_manager;
};
