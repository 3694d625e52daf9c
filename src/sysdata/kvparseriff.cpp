#include "kvparseriff.h"

#include "data/wvdatamanager.h"
#include "library/wvsettings.h"

KvParseRiff::KvParseRiff(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_dataManager(manager)
{
}

KvParseRiff::~KvParseRiff() = default;

void KvParseRiff::loadParameterSafe()
{
    const WvSettings* settings = m_dataManager ? m_dataManager->settingsObject() : nullptr;
    const QList<int> safe = settings ? settings->parameterSafe() : QList<int>();
    for (int k = 0; k < kParamSafeCount; ++k)
        m_paramSafe[k] = k < safe.size() && safe.at(k) != 0;
}
