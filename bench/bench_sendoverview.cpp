// Send overview on MIX 5 of the 24-fader model: Set All on the input level
// column, and paste then undo of the pre/post column (69 values). Prints the
// median time per call and the writes each call sends.
#include "benchquiet.h"

#include <QGuiApplication>

#include "data/wvdatamanager.h"
#include "link/wvnetapplication.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvsendoverviewviewmodel.h"

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    silenceLog();
    QGuiApplication app(argc, argv);
    WvDataManager manager(3, nullptr);
    auto* model = qobject_cast<WvSendOverviewViewModel*>(
        manager.viewManager()->getViewModel(WvViewManager::KSendOverviewView, 0));
    model->setChannelId(772);
    int writes = 0;
    QObject::connect(&manager.application(), &WvNetApplication::sendToMB0, [&writes](const QByteArray&) { ++writes; });
    constexpr int kRounds = 200;

    writes = 0;
    const double setAll = medianMicros(kRounds, [&](int r) { model->setAllSendLevel(true, r % 2 ? 816 : 0); });
    std::printf("setAllSendLevel, input rows                %8.1f us median, %d writes per call\n", setAll,
                writes / kRounds);

    model->copyPrePost();
    writes = 0;
    const double paste = medianMicros(kRounds, [&](int) {
        model->pastePrePost();
        model->undoPrePost();
    });
    std::printf("pastePrePost + undoPrePost (69 values)     %8.1f us median, %d writes per pair\n", paste,
                writes / kRounds);
    return 0;
}
