// Tap tempo of the delay effects: two taps on one of the three tap timers give
// the delay time as a fraction of the effect's longest delay.
#include "wvdatamanager.h"

#include <QDebug>
#include <QTimer>

#include "did/didaddress.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"

using DidAddress::address;

namespace {
constexpr int kFxReturnFirst = 512;
constexpr int kTaps = 3;
} // namespace

void WvDataManager::tapTempoPressed(int tap, int chid)
{
    if (tap < 1 || tap > kTaps)
        return;
    int fxType = -1;
    if (getModuleValue(chid, WvDid::KDID_FxType, fxType) != 0)
        return;
    const int longest = KvChEditFxViewModel::tapRangeMs(fxType);
    if (longest == 0)
        return;
    QTimer* timer = m_tapTempoTimers[tap - 1];
    if (!timer->isActive()) {
        qDebug() << "tapTempoPressed" << "start";
        timer->start(longest);
        return;
    }
    qDebug() << "tapTempoPressed" << "stop";
    const int elapsed = qMin(longest - timer->remainingTime(), longest);
    const double fraction = double(qMax(elapsed, 0)) / longest;
    timer->stop();
    const int did = WvDid::KDID_FxParam1 + tap;
    setModuleDoubleValue(chid, did, fraction);
    sendFloat(address(did, chid - kFxReturnFirst), fraction);
}
