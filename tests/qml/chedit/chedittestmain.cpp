// Qt Quick Test runner for the channel-edit frame: registers the item and enum
// types it imports and loads the built-in fonts, so that text fitting measures
// the real faces. The warning guard covers loading and every test case.
#include "did/wvdid.h"
#include "graph/kvcompgraph.h"
#include "graph/kvdeessergraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvinputeqgraph.h"
#include "graph/triangle.h"
#include "model/wvinputsource.h"
#include "overviewstandin.h"
#include "builtinfonts.h"
#include "qmlwarningguard.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        loadBuiltInFonts();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QmlWarningGuard::installOverQuickTestLog(engine);
        // Set to false at start-up: the menus list no reset items.
        engine->rootContext()->setContextProperty(QStringLiteral("MODULE_RESET"), false);
        engine->addUrlInterceptor(&m_standIn);
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
        qmlRegisterType<WvInputSource>("WvInputSource", 1, 0, "InputSource");
        qmlRegisterType<KvCompGraph>("KvCompGraph", 1, 0, "KvCompGraph");
        qmlRegisterType<KvGateGraph>("KvGateGraph", 1, 0, "KvGateGraph");
        qmlRegisterType<KvDuckerGraph>("KvDuckerGraph", 1, 0, "KvDuckerGraph");
        qmlRegisterType<KvExpanderGraph>("KvExpanderGraph", 1, 0, "KvExpanderGraph");
        qmlRegisterType<KvDeEsserGraph>("KvDeEsserGraph", 1, 0, "KvDeEsserGraph");
        qmlRegisterType<KvInputEqGraph>("KvInputEqGraph", 1, 0, "KvInputEqGraph");
    }

private:
    OverviewStandIn m_standIn{QStringLiteral(CHEDIT_TEST_DIR "/OverviewStandIn.qml")};
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    Setup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_chedit", nullptr, &setup));
}

#include "chedittestmain.moc"
