// Qt Quick Test runner that registers "DID" and publishes the context object "did"
// before the test QML is loaded, as start-up does.
#include "did/wvdid.h"
#include "qmlwarningguard.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class DidSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QmlWarningGuard::installOverQuickTestLog(engine);
        auto* did = new WvDid(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("did"), did);
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    DidSetup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_did_qml", nullptr, &setup));
}

#include "tst_did_qml.moc"
