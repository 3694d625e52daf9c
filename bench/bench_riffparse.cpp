// Parsing each model's snapshot template in the offline editor (walk and refresh),
// beside the simulator's making of the same image from the bank; a recall with every
// recall-safe category off and with all on; and an offline model change, which reads
// the model's built-in all-system-data image. Shown, not asserted. Under
// tools/callgrind-bench.sh the template parses (with the simulator's reaction to
// the stores, run from the event loop after each) are one dump per model.
#include "benchcallgrind.h"
#include "benchquiet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "library/wvsettings.h"
#include "sim/zhardsim.h"
#include "sysdata/kvparseriff.h"

namespace {
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    QGuiApplication app(argc, argv);
    silenceLog();
    QTextStream out(stdout);
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(2, nullptr);

    const int kSafeCategories = int(manager.settingsObject()->parameterSafe().size());
    for (int screens : {2, 3}) {
        std::vector<double> change;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            manager.ulx_changeModel(screens, true, QString(), QString(), false);
            change.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        for (int k = 0; k < kSafeCategories; ++k)
            manager.settingsObject()->setParameterSafe(k, 0);
        QFile file(ZHardSim::snapshotTemplatePath(screens));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray image = file.readAll();
        constexpr int kRuns = 41;
        std::vector<double> parse;
        std::vector<double> parseFile;
        std::vector<double> make;
        const QString path = home.filePath(QStringLiteral("template.snp7"));
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly))
            return 1;
        copy.write(image);
        copy.close();
        callgrindGroupBegin();
        for (int run = 0; run < kRuns; ++run) {
            QByteArray data = image;
            QElapsedTimer t;
            t.start();
            callgrindCollect([&] { manager.parseRiff()->execParseRiff(data); });
            parse.push_back(double(t.nsecsElapsed()) / 1e3);
            callgrindCollect([] { QCoreApplication::processEvents(); });
            t.restart();
            manager.parseRiff()->execParseRiffFile(path);
            parseFile.push_back(double(t.nsecsElapsed()) / 1e3);
            QByteArray made;
            t.restart();
            g_hardsim->makeSnapshotRiff(screens == 3 ? 1 : 0, made);
            make.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        const QByteArray label = QByteArray(screens == 2 ? "16-fader" : "24-fader") + " snapshot template, "
                                 + QByteArray::number(kRuns) + " parses and the simulator's reaction";
        callgrindGroupEnd(label.constData());
        // Recall-safe categories all on: most groups are skipped, the walk remains.
        std::vector<double> safeOn;
        WvSettings* settings = manager.settingsObject();
        for (int k = 0; k < kSafeCategories; ++k)
            settings->setParameterSafe(k, 1);
        for (int run = 0; run < kRuns; ++run) {
            QByteArray data = image;
            QElapsedTimer t;
            t.start();
            manager.parseRiff()->execParseRiff(data);
            safeOn.push_back(double(t.nsecsElapsed()) / 1e3);
        }
        for (int k = 0; k < kSafeCategories; ++k)
            settings->setParameterSafe(k, 0);
        const char* model = screens == 2 ? "16-fader" : "24-fader";
        out << model << " offline model change with the built-in image (reader and refresh): "
            << QString::number(median(change) / 1e3, 'f', 1) << " ms (median of 5)\n";
        out << model << " snapshot template, " << image.size() << " bytes:\n"
            << "  execParseRiff (walk and refresh), recall-safe categories all off: " << QString::number(median(parse), 'f', 0) << " us\n"
            << "  execParseRiff, recall-safe categories all on: " << QString::number(median(safeOn), 'f', 0)
            << " us\n"
            << "  execParseRiffFile (offline, with the simulator's follow-up): "
            << QString::number(median(parseFile), 'f', 0) << " us\n"
            << "  makeSnapshotRiff: " << QString::number(median(make), 'f', 0) << " us (medians of " << kRuns
            << ")\n";
        out.flush();
    }
    return 0;
}
