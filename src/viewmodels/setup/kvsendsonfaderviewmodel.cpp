#include "kvsendsonfaderviewmodel.h"

#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

KvSendsOnFaderViewModel::KvSendsOnFaderViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSendsOnFaderView, dataManager, parent)
{
}

KvSendsOnFaderViewModel::~KvSendsOnFaderViewModel() = default;

void KvSendsOnFaderViewModel::setSendsOnFaderMix(int mix)
{
    if (!m_dataManager) {
        qWarning() << "KvSendsOnFaderViewModel: no data manager for bus" << mix;
        return;
    }
    m_dataManager->setSendsOnFaderMix(mix);
}

void KvSendsOnFaderViewModel::setupLedEncoder()
{
    // Written only when it differs from what the console already shows.
    setLedEncoderBlock(QList<QPair<int, int>>(8, {0, 0}), false);
}
