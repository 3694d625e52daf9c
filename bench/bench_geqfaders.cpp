// GEQ fader control on the 24-fader model: one batch of 24 fader moves through
// the view model to its band writes, sending every fader position, and FLAT
// ALL; each timed over many runs with the writes one run sends. Shown, never
// asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

#include "data/wvdatamanager.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "surface/wvfaderhandler.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"

namespace {
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

constexpr int kRuns = 1000;
constexpr int kMix1 = 768;
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    QTextStream out(stdout);

    WvDataManager data(3, nullptr);
    data.link()->setOffline(true);
    data.setDisableOperation(false);
    int writes = 0;
    QObject::disconnect(&data.application(), &WvNetApplication::sendToMB0, data.link(), &ZNetDataLink::postMB0);
    QObject::connect(&data.application(), &WvNetApplication::sendToMB0, [&writes](const QByteArray&) { ++writes; });

    WvViewManager* views = data.viewManager();
    views->changeView(WvViewManager::KEditGEqView, 0, kMix1, {}, false);
    auto* geq = qobject_cast<WvChEditGEqViewModel*>(views->getViewModel(WvViewManager::KEditGEqView, 0));
    geq->setGEqFaderCtrl(true);

    const auto measure = [&](const char* what, const std::function<void(int)>& step) {
        writes = 0;
        step(0);
        const int perRun = writes;
        QElapsedTimer timer;
        timer.start();
        for (int i = 1; i <= kRuns; ++i)
            step(i);
        out << what << ": " << timer.nsecsElapsed() / kRuns << " ns, " << perRun << " writes\n";
    };
    measure("fader batch of 24 moves", [&](int run) {
        QList<WvFaderHandler::FaderInfo> batch;
        for (int f = 0; f < 24; ++f)
            batch.append({f, true, quint16((run * 7 + f * 40) % 1024)});
        geq->onFaderPosChanged(batch);
    });
    measure("sendFaderPositions", [&](int) { geq->sendFaderPositions(); });
    measure("flatAllGain", [&](int) { geq->flatAllGain(); });
    return 0;
}
