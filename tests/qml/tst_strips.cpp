// Qt Quick Test runner for the fader strips: registers the C++ types the strip
// components import and publishes "zatta", as start-up does. A factory makes
// real DCA objects, so a test can build DCA assignments and nesting.
#include "app/zatta.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvdca.h"
#include "model/wvdcafaderutil.h"
#include "names/kvdcahierarchy.h"
#include "view/wvviewmanager.h"
#include "qmlwarningguard.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>
#include <utility>

namespace {
// The log lines the tests read back (the hold progress of the mute key).
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void recordLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("parent.progress")))
        g_lines.append(message);
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

// Real DCA objects for the DCA-aware read-out (a DCA takes its index at construction).
class StripFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QObject* dca(int index) { return new WvDca(index, this); }
    Q_INVOKABLE QObject* hierarchy(const QList<bool>& parents)
    {
        auto* h = new KvDcaHierarchy(this);
        h->setDcaParent(parents);
        return h;
    }
    // Recording runs in front of the test log's handler, which each test case installs anew.
    Q_INVOKABLE void startLines()
    {
        g_lines.clear();
        g_previous = qInstallMessageHandler(recordLine);
    }
    Q_INVOKABLE QStringList takeLines()
    {
        qInstallMessageHandler(g_previous);
        g_previous = nullptr;
        return std::exchange(g_lines, {});
    }
};

class StripSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QmlWarningGuard::installOverQuickTestLog(engine);
        qmlRegisterType<Zatta>("Zatta", 1, 0, "Zatta");
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
        qmlRegisterType<WvDcaFaderUtil>("WvDcaFaderUtil", 1, 0, "WvDcaFaderUtil");
        engine->rootContext()->setContextProperty(QStringLiteral("zatta"), new Zatta(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("stripFactory"), new StripFactory(engine));
        // The name plates and the sends-on-fader page.
        engine->rootContext()->setContextProperty(QStringLiteral("channels"), new WvChannels(engine));
        qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    StripSetup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_strips", nullptr, &setup));
}

#include "tst_strips.moc"
