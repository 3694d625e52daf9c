// Qt Quick Test runner for the overview's insert, delay, FX, bus and fader
// columns, the DCA and mute-group rows and the sends column: registers the C++
// types they import and a factory of real modules, DCAs, DCA hierarchies and
// automatic-mixer models that a stand-in manager hands to them.
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvdca.h"
#include "model/wvdcafaderutil.h"
#include "model/wvinputsource.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvautomixer.h"
#include "names/kvdcahierarchy.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"
#include "minigraphtypes.h"
#include "qmlmodulefactory.h"
#include "builtinfonts.h"
#include "qmlwarningguard.h"

#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class OverviewFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // A module of channel id `chid` with its type and index and the given DID values.
    Q_INVOKABLE QObject* module(int chid, const QVariantMap& values = {})
    {
        auto* m = new WvModule(this);
        m->setChid(chid);
        m->setParam(WvDid::KDID_ChannelType, chid >> 8);
        m->setParam(WvDid::KDID_ChannelId, chid & 0xFF);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            set(m, it.key(), it.value().toInt());
        return m;
    }
    // Sets a DID value by its key name (KDID_...).
    Q_INVOKABLE void set(QObject* module, const QString& key, int value)
    {
        auto* m = qobject_cast<WvModule*>(module);
        int did = 0;
        if (!didOfKey(key, did) || !m) {
            qWarning("OverviewFactory::set: %s", qPrintable(key));
            return;
        }
        m->setParam(did, value);
        m->announceChange();
    }
    Q_INVOKABLE QObject* dca(int index, const QList<int>& members = {})
    {
        auto* d = new WvDca(index, this);
        for (int chid : members)
            d->insert(chid, true);
        return d;
    }
    Q_INVOKABLE QObject* hierarchy(const QList<bool>& parents)
    {
        auto* h = new KvDcaHierarchy(this);
        h->setDcaParent(parents);
        return h;
    }
    // An automatic mixer with the given link list (entry 15: CH 16 linked to CH 17).
    Q_INVOKABLE QObject* autoMixer(const QList<bool>& link = {})
    {
        auto* mixer = new KvAutoMixer(this);
        mixer->setLinkReader([link] { return link; });
        return mixer;
    }
    Q_INVOKABLE void setGroup(QObject* mixer, int chid, int group, bool groupOn, bool priority)
    {
        auto* m = qobject_cast<KvAutoMixer*>(mixer);
        m->setChGroupAt(chid, group);
        if (group > 0)
            m->setIsGroupOn(group - 1, groupOn);
        m->setChPriorityAt(chid, priority);
    }
    Q_INVOKABLE void setGroupPriority(QObject* mixer, int group, bool on)
    {
        qobject_cast<KvAutoMixer*>(mixer)->setIsGroupPriorityOn(group - 1, on);
    }
    Q_INVOKABLE void setTopPriority(QObject* mixer, int group, bool on)
    {
        auto* m = qobject_cast<KvAutoMixer*>(mixer);
        m->setTopPriorityGroup(group - 1);
        m->setIsTopPriorityOn(on);
    }
};

class OverviewSetup : public QObject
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
        qmlRegisterType<WvDcaFaderUtil>("WvDcaFaderUtil", 1, 0, "WvDcaFaderUtil");
        qmlRegisterUncreatableType<WvDataManager>("WvDataManager", 1, 0, "WvDataManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvLinks>("WvLinks", 1, 0, "WvLinks", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0,
                                                              "WvChEditOverviewViewModel", QStringLiteral("enums"));
        registerMiniGraphTypes();
        engine->rootContext()->setContextProperty(QStringLiteral("overviewFactory"), new OverviewFactory(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("channels"), new WvChannels(engine));
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    OverviewSetup setup;
    return QmlWarningGuard::finish(quick_test_main_with_setup(argc, argv, "tst_overviewcols", nullptr, &setup));
}

#include "tst_overviewcols.moc"
