// Recall safe end to end: whole snapshot images through the reader's entry point,
// with module safe, a parameter-safe category and the on-air inhibit.
#include <QtTest>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"
#include "settings/kvpreferencessetting.h"
#include "sim/zhardsim.h"
#include "debuglines.h"
#include "deletemanager.h"
#include "sysdata/kvparseriff.h"
#include "sysdata/rifflayout.h"

namespace {

using Chunk = QPair<QByteArray, QByteArray>;

// A snapshot image of the 16-fader model holding the given chunks after "MDLN" and "F23B".
QByteArray image(const QList<Chunk>& chunks)
{
    QByteArray body;
    auto append = [&body](const QByteArray& tag, const QByteArray& payload) {
        body.append(tag);
        body.append(char(payload.size() & 0xFF));
        body.append(char((payload.size() >> 8) & 0xFF));
        body.append(payload);
        if (payload.size() % 2)
            body.append('\0');
    };
    append("MDLN", QByteArray(4, '\0'));
    append("F23B", QByteArray("\x07\x00\x00\x00", 4));
    for (const Chunk& c : chunks)
        append(c.first, c.second);
    return RiffLayout::header("snp ", quint16(body.size())) + body;
}

} // namespace

class TestRecallSafe : public QObject
{
    Q_OBJECT
    WvDataManager* manager = nullptr;
    KvParseRiff* reader = nullptr;

    WvModule* module(int chid) const { return manager->moduleByChid(chid); }
    int param(int chid, int did) const { return module(chid)->param(did); }
    void setParam(int chid, int did, int v) { module(chid)->setParamQuiet(did, v); }
    qint32 bank(int did, int index) const
    {
        qint32 v = -12345;
        g_didbank->value(quint32(did) << 16 | quint16(index), v);
        return v;
    }
    void parse(const QList<Chunk>& chunks)
    {
        QByteArray data = image(chunks);
        DebugLines quiet;
        reader->execParseRiff(data);
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_hardsim = new ZHardSim(QCoreApplication::instance());
        DebugLines quiet;
        manager = new WvDataManager(2, nullptr);
        reader = new KvParseRiff(manager, nullptr);
    }
    void cleanupTestCase()
    {
        delete reader;
        DebugLines quiet;
        deleteManager(manager);
    }
    void init()
    {
        for (int k = 0; k < 12; ++k)
            manager->settingsObject()->setParameterSafe(k, 0);
        for (int chid : {2, 3, 768, 769, 770})
            setParam(chid, WvDid::KDID_ModuleRecallSafeStatus, 0);
    }

    void moduleSafeChannelKeepsItsValues()
    {
        setParam(2, WvDid::KDID_ModuleRecallSafeStatus, 1);
        setParam(2, WvDid::KDID_DTrimLvl, 11);
        setParam(3, WvDid::KDID_DTrimLvl, 11);
        parse({{"E104", QByteArray(50, '\x21')}});
        QCOMPARE(param(2, WvDid::KDID_DTrimLvl), 11);
        QCOMPARE(param(3, WvDid::KDID_DTrimLvl), 0x21);
    }

    void labelCategoryKeepsNames()
    {
        manager->settingsObject()->setParameterSafe(5, 1);
        module(0)->setStringValue(WvDid::KDID_ChName, QStringLiteral("Kick"));
        QByteArray names(93 * 9, '\0');
        names.replace(0, 5, "Snare");
        parse({{"E2F0", names}});
        QCOMPARE(module(0)->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("Kick"));
        manager->settingsObject()->setParameterSafe(5, 0);
        parse({{"E2F0", names}});
        QCOMPARE(module(0)->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("Snare"));
    }

    void onAirInhibitSwitchesTheOscillatorOff()
    {
        KvPreferencesSetting* prefs = manager->preferencesObject();
        prefs->setOnAirInhibitEnable(true);
        prefs->setOnAirInhibit(0, true);
        setParam(769, WvDid::KDID_ModuleRecallSafeStatus, 1);
        for (int chid : {768, 769, 770})
            reader->setDest32(WvDid::KDID_OSCAsgn, quint16(chid), 1);
        reader->setOnAirTally(true);
        parse({{"E311", QByteArray(3, '\xFF')}});
        QCOMPARE(bank(WvDid::KDID_OSCAsgn, 768), 0);
        QCOMPARE(bank(WvDid::KDID_OSCAsgn, 769), 1); // recall safe
        QCOMPARE(bank(WvDid::KDID_OSCAsgn, 770), 0);
        prefs->setOnAirInhibitEnable(false);
    }
};

QTEST_GUILESS_MAIN(TestRecallSafe)
#include "tst_recallsafe.moc"
