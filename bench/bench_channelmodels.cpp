// 10,000 two-channel analyser sections of 31 and of 61 bands decoded and applied
// to the band data; one overview LED rebuild; 1,000 encoder turns through the
// view manager on the overview and on the home view model, with the writes they
// send. The numbers are shown, never asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvrtadata.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"

namespace {
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

qint64 timeNs(int n, const std::function<void(int)>& step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        step(i);
    return timer.nsecsElapsed();
}

QByteArray section(int bands, int level)
{
    QByteArray p(284 + (bands == 61 ? 256 : 128), '\0');
    for (int at = 284; at + 1 < p.size(); at += 2) {
        p[at] = char(level & 0xFF);
        p[at + 1] = char(level >> 8);
    }
    return p;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    QTextStream out(stdout);

    KvRtaReceiver receiver(2);
    WvRtaData left, right;
    for (int bands : {31, 61}) {
        const QByteArray loud = section(bands, 0x7FFF);
        const QByteArray soft = section(bands, 0x0100);
        const qint64 ns = timeNs(10000, [&](int i) {
            receiver.decodeRtaBands(i % 2 ? loud : soft, 284, true, bands, &left, &right);
        });
        out << "analyser section, two channels of " << bands << " bands: " << ns / 10000 << " ns\n";
    }

    WvDataManager data(2, nullptr);
    data.link()->setOffline(true);
    data.setDisableOperation(false);
    int writes = 0;
    QObject::disconnect(&data.application(), &WvNetApplication::sendToMB0, data.link(), &ZNetDataLink::postMB0);
    QObject::connect(&data.application(), &WvNetApplication::sendToMB0, [&writes](const QByteArray&) { ++writes; });
    QList<QObject*> strips;
    for (int chid = 0; chid < 8; ++chid) {
        data.moduleByChid(chid)->setParam(WvDid::KDID_Visible, 1);
        strips.append(data.moduleByChid(chid));
    }
    data.blocks().at(data.blockIndexes().value(0))->setBlock(strips);

    WvViewManager* views = data.viewManager();
    views->changeView(WvViewManager::KEditOverviewView, 0, 0, {}, false);
    auto* overview = qobject_cast<WvChEditOverviewViewModel*>(views->getViewModel(WvViewManager::KEditOverviewView, 0));
    overview->setLcdKnobPosition({1, 2, 3, 4, 5, 6, 7, 8});
    writes = 0;
    qint64 ns = timeNs(1, [&](int) { overview->updateLedEncoder(true); });
    out << "overview LED rebuild: " << ns << " ns, " << writes << " writes\n";

    const auto turns = [&](const char* what) {
        writes = 0;
        const qint64 t = timeNs(1000, [&](int i) { views->handleEncoderEvent(6, false, i % 2 ? 1 : -1); });
        out << what << ": " << t / 1000 << " ns per turn, " << writes << " writes\n";
    };
    turns("overview fader encoder, 1,000 turns");
    views->changeView(WvViewManager::KMainView, 0, 0, {}, false);
    data.setSelectedSection(WvDataManager::KSelectPan);
    turns("home pan encoder, 1,000 turns");
    return 0;
}
