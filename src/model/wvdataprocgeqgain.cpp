#include "wvdataprocgeqgain.h"

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvgeq.h"

WvDataProcGeqGain::WvDataProcGeqGain(WvDataManager* manager, QObject* parent)
    : WvDataProc(manager, parent)
{
}

WvDataProcGeqGain::~WvDataProcGeqGain() = default;

int WvDataProcGeqGain::apply(int did, int chid)
{
    Q_UNUSED(chid)
    if (did < WvDid::KDID_GEQMix01 || did > WvDid::KDID_GEQLR)
        return 0;
    // Holders 0-21 are MIX 1-22, 22 the main bus; the DID names the bus, not the channel id.
    const auto* holder = manager() ? qobject_cast<const WvGEQ*>(manager()->geqList().value(did - WvDid::KDID_GEQMix01))
                                   : nullptr;
    if (!holder)
        return 1;
    const QList<int> gains = holder->geqCh();
    const int bands = qMin(int(gains.size()), int(WvGEQ::kBands));
    for (int band = 0; band < bands; ++band)
        manager()->sendInt32(address(did, band), gains.at(band));
    return 1;
}
