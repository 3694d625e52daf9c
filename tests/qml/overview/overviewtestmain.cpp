// Qt Quick Test runner for the overview's columns: registers the item and enum
// types they import and loads the built-in fonts, so that name fitting
// measures the real faces.
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvrouter.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"
#include "minigraphtypes.h"
#include "builtinfonts.h"
#include "qmlwarningguard.h"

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
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
        qmlRegisterType<WvRouter>("WvRouter", 1, 0, "ROUTER");
        qmlRegisterType<WvInputSource>("WvInputSource", 1, 0, "InputSource");
        qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0,
                                                              "WvChEditOverviewViewModel", QStringLiteral("enums"));
        registerMiniGraphTypes();
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    Setup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_overview", nullptr, &setup));
}

#include "overviewtestmain.moc"
