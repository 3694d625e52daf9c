// The data manager's special-DID processors and the DCA membership they read.
#include "wvdatamanager.h"

#include "model/wvdataprocdcaassign.h"
#include "model/wvdataprocdtrim.h"
#include "model/wvdataprocfxparam.h"
#include "model/wvdataprocgeqgain.h"
#include "model/wvdataprocphasesw.h"
#include "model/wvdataprocstring.h"
#include "model/wvdca.h"

namespace {
constexpr int kDcaCount = 8;
} // namespace

void WvDataManager::createDataProcessors()
{
    // They survive model changes: they keep no state and look modules up per call.
    m_dataProcs.append(new WvDataProcPhaseSw(this, this));
    m_dataProcs.append(new WvDataProcDTrim(this, this));
    m_dataProcs.append(new WvDataProcGeqGain(this, this));
    m_dataProcs.append(new WvDataProcFxParam(this, this));
    m_dataProcs.append(new WvDataProcString(this, this));
    m_dataProcs.append(new WvDataProcDcaAssign(this, this));
}

int WvDataManager::getDcaValue(int dca, int chid, uchar& value)
{
    if (dca < 1 || dca > kDcaCount)
        return -1;
    const auto* group = qobject_cast<const WvDca*>(m_dcaList.value(dca - 1));
    if (!group)
        return -1;
    value = group->value(chid) ? 1 : 0;
    return 0;
}
