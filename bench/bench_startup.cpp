// Process start to first frame: the application's start-up against a bare Qt
// Quick window showing the same QML. Each sample is a fresh process with an
// empty HOME; the median of the runs is printed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "app/startup.h"

namespace {
const char* const kQml = AURIVOX_BENCH_DATA "/firstframe.qml";

int bare(int& argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QString::fromLatin1(kQml)));
    return app.exec();
}

double medianMs(const QString& program, const QString& mode, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(program, {mode}, QIODevice::ReadOnly);
        process.waitForFinished(60000);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--app") == 0) {
        qputenv("QT_LOGGING_RULES", "*.debug=false");
        return runApplication(argc, argv, QUrl::fromLocalFile(QString::fromLatin1(kQml)));
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int runs = 9;
    QTextStream out(stdout);
    out << "process start to first frame, median of " << runs << " runs\n";
    out << "  bare Qt Quick window: " << medianMs(self, QStringLiteral("--bare"), runs) << " ms\n";
    out << "  application start-up: " << medianMs(self, QStringLiteral("--app"), runs) << " ms\n";
    return 0;
}
