#include "kvsendsonfaderviewmodel.h"

#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

#include <QDebug>

KvSendsOnFaderViewModel::KvSendsOnFaderViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvSendsOnFaderView, dataManager, parent)
{
}

KvSendsOnFaderViewModel::~KvSendsOnFaderViewModel() = default;

void KvSendsOnFaderViewModel::setSendsOnFaderMix(int mix)
{
    if (!dataManager()) {
        qWarning() << "KvSendsOnFaderViewModel: no data manager for bus" << mix;
        return;
    }
    dataManager()->setSendsOnFaderMix(mix);
}

void KvSendsOnFaderViewModel::setupLedEncoder()
{
    // Written only when it differs from what the console already shows.
    setLedEncoderBlock(QList<QPair<int, int>>(8, {0, 0}), false);
}
