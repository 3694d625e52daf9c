// The data manager's special-DID processors.
#include "wvdatamanager.h"

#include "model/wvdataprocdcaassign.h"
#include "model/wvdataprocdtrim.h"
#include "model/wvdataprocfxparam.h"
#include "model/wvdataprocgeqgain.h"
#include "model/wvdataprocphasesw.h"
#include "model/wvdataprocstring.h"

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
