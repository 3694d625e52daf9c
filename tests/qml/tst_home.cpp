// Qt Quick Test runner for the home strips: registers the C++ types the home
// components import, and a factory of real module, DCA and input-source objects
// that a stand-in manager hands to them.
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvchannels.h"
#include "model/wvdca.h"
#include "model/wvinputsource.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"
#include "minigraphtypes.h"
#include "qmlmodulefactory.h"
#include "qmlwarningguard.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class HomeFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // A module of channel id `chid` with its type, index and the given DID values.
    Q_INVOKABLE QObject* module(int chid, const QVariantMap& values = {})
    {
        WvModule* m = newStripModule(chid, this);
        m->setParam(WvDid::KDID_Link, 0);
        m->setParam(WvDid::KDID_ChColor, 0);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            set(m, it.key(), it.value());
        return m;
    }
    // Sets a DID value by its key name (KDID_...), a real for FX parameters.
    Q_INVOKABLE void set(QObject* module, const QString& key, const QVariant& value)
    {
        auto* m = qobject_cast<WvModule*>(module);
        int did = 0;
        if (!didOfKey(key, did) || !m) {
            qWarning("HomeFactory::set: %s", qPrintable(key));
            return;
        }
        if (value.typeId() == QMetaType::Double || key.startsWith(QLatin1String("KDID_FxParam")))
            m->setDoubleValue(did, value.toDouble());
        else if (value.typeId() == QMetaType::QString)
            m->setStringValue(did, value.toString());
        else
            m->setParam(did, value.toInt());
        m->announceChange();
    }
    // A block of up to eight modules; `meters` marks the strips that carry the scale.
    Q_INVOKABLE QObject* block(const QList<QObject*>& modules, const QList<bool>& meters = {})
    {
        auto* b = new WvBlock(this);
        b->setBlock(modules);
        QList<bool> m = meters;
        m.resize(8, false);
        b->setMeters(m);
        return b;
    }
    Q_INVOKABLE QObject* dca(int index, const QList<int>& members)
    {
        auto* d = new WvDca(index, this);
        for (int chid : members)
            d->insert(chid, true);
        return d;
    }
};

class HomeSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QmlWarningGuard::installOverQuickTestLog(engine);
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
        qmlRegisterType<WvRouter>("WvRouter", 1, 0, "ROUTER");
        qmlRegisterUncreatableType<WvDataManager>("WvDataManager", 1, 0, "WvDataManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
        registerMiniGraphTypes();
        qmlRegisterUncreatableType<WvLinks>("WvLinks", 1, 0, "WvLinks", QStringLiteral("enums"));
        engine->rootContext()->setContextProperty(QStringLiteral("homeFactory"), new HomeFactory(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("channels"), new WvChannels(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("wvInputSelectedFillColorBlue"),
                                                  QStringLiteral("#3322A1FF"));
        engine->rootContext()->setContextProperty(QStringLiteral("mixSendLevelOrangeBarColorMinus"),
                                                  QStringLiteral("#FB8245"));
        engine->rootContext()->setContextProperty(QStringLiteral("fxSendLevelGreenBarColorMinus"),
                                                  QStringLiteral("#58EDAE"));
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    HomeSetup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_home", nullptr, &setup));
}

#include "tst_home.moc"
