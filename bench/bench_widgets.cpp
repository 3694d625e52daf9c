// One 100 ms meter tick: new levels and peaks for 48 meters of the meter page
// (full 282-pixel scale), applied and laid out; and the load of the level
// library by a fresh engine. The numbers are shown, never asserted.
#include "benchscene.h"

#include <QGuiApplication>

#include <algorithm>

namespace {
const char* const kMeters = R"(
import QtQuick
import "qrc:/qml/Common"
Row {
    spacing: 2
    Repeater {
        model: 48
        WvMeter { height: 282; referenceLevelY: 141; objectName: "meter" }
    }
}
)";

const char* const kLevels = R"(
import QtQml
import "qrc:/qml/wvutils.js" as Utils
QtObject { property string text: Utils.levelLabel(816) }
)";

} // namespace

int main(int argc, char** argv)
{
    useOffscreenScene();
    QGuiApplication app(argc, argv);
    quietScene();
    QTextStream out(stdout);

    BenchScene scene(kMeters, QStringLiteral("qrc:/bench/meters.qml"), QSize(800, 300));
    std::unique_ptr<QQuickItem> row = scene.place(out, "meters");
    if (!row)
        return 1;
    QList<QQuickItem*> meters;
    for (QQuickItem* child : row->childItems()) {
        if (child->objectName() == QLatin1String("meter"))
            meters.append(child);
    }
    QCoreApplication::processEvents();

    constexpr int kTicks = 500;
    std::vector<double> samples;
    for (int tick = 0; tick < kTicks; ++tick) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < meters.size(); ++i) {
            const double level = -72.0 + ((tick * 7 + i * 5) % 73);
            meters[i]->setProperty("level", level);
            meters[i]->setProperty("peakhold", std::min(0.0, level + 3));
        }
        QCoreApplication::processEvents();
        samples.push_back(timer.nsecsElapsed() / 1000.0);
    }
    out << "meter tick: " << meters.size() << " meters, median " << median(samples)
        << " us per tick (goal 10000 us of the 100 ms tick, ratio " << median(samples) / 10000.0 << ")\n";

    std::vector<double> loads;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        QQmlEngine fresh;
        QQmlComponent levels(&fresh);
        levels.setData(kLevels, QUrl(QStringLiteral("qrc:/bench/levels.qml")));
        std::unique_ptr<QObject> object(levels.create());
        if (!object || object->property("text").toString() != QLatin1String("0.00")) {
            out << "level library did not load: " << levels.errorString() << "\n";
            return 1;
        }
        loads.push_back(timer.nsecsElapsed() / 1000.0);
    }
    out << "wvutils.js load: median " << median(loads) << " us with a fresh engine (goal 50000 us, ratio "
        << median(loads) / 50000.0 << ")\n";
    return 0;
}
