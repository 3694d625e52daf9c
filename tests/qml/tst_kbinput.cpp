// Qt Quick Test runner for the entry panels: the value field, keypad, channel
// bar, the home panel and the fader-area panels on the real files, with a
// stand-in window scope and manager, and real module and input-source objects.
#include "app/zatta.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "data/wvdatamanager.h"
#include "settings/kvslotsetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvchediteqviewmodel.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"
#include "qmlmodulefactory.h"
#include "qmlwarningguard.h"

#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class KbinputFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // A visible module of channel id `chid` with the given DID values (by key name).
    Q_INVOKABLE QObject* module(int chid, const QVariantMap& values = {})
    {
        WvModule* m = newStripModule(chid, this);
        m->setParam(WvDid::KDID_PanBal, 100);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            set(m, it.key(), it.value());
        return m;
    }
    Q_INVOKABLE void set(QObject* module, const QString& key, const QVariant& value)
    {
        auto* m = qobject_cast<WvModule*>(module);
        int did = 0;
        if (!didOfKey(key, did) || !m) {
            qWarning("KbinputFactory::set: %s", qPrintable(key));
            return;
        }
        if (key.startsWith(QLatin1String("KDID_FxParam")))
            m->setDoubleValue(did, value.toDouble());
        else
            m->setParam(did, value.toInt());
        m->announceChange();
    }
    // Where the EQ view model puts a band's parameter, from the real table.
    Q_INVOKABLE int eqPosition(int band, int param, int order)
    {
        if (!m_eq)
            m_eq = new WvChEditEqViewModel(nullptr, this);
        return m_eq->getPositionIndexFromBand(uint(band), uint(param), uint(order));
    }
    // An input source at router input `routerIn` with the given DID values, fed to `module`.
    Q_INVOKABLE QObject* inputSource(QObject* module, int routerIn, const QVariantMap& values = {})
    {
        auto* src = new WvInputSource(this);
        src->setData(new WvDataSet(src));
        src->setRouterIn(routerIn);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            int did = 0;
            if (didOfKey(it.key(), did))
                src->setParam(did, it.value().toInt());
            else
                qWarning("KbinputFactory::inputSource: %s", qPrintable(it.key()));
        }
        if (auto* m = qobject_cast<WvModule*>(module))
            m->setInputSrc(src);
        return src;
    }

private:
    WvChEditEqViewModel* m_eq = nullptr;
};

class KbinputSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QmlWarningGuard::installOverQuickTestLog(engine);
        qmlRegisterType<Zatta>("Zatta", 1, 0, "Zatta");
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
        qmlRegisterUncreatableType<WvDataManager>("WvDataManager", 1, 0, "WvDataManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvInputSource>("WvInputSource", 1, 0, "InputSource", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0,
                                                              "WvChEditOverviewViewModel", QStringLiteral("enums"));
        qmlRegisterUncreatableType<KvSlotSetting>("KvSlotSetting", 1, 0, "KvSlotSetting", QStringLiteral("enums"));
        engine->rootContext()->setContextProperty(QStringLiteral("zatta"), new Zatta(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("channels"), new WvChannels(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("kbFactory"), new KbinputFactory(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("did"), new WvDid(engine));
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    KbinputSetup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_kbinput", nullptr, &setup));
}

#include "tst_kbinput.moc"
