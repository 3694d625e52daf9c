// The special-DID processors: what each sends to the console (byte-exact), what
// copy and paste through them do with stereo pairs, and which DIDs they leave to
// their owner.
#include <QtTest>

#include <functional>
#include <memory>

#include "sentcapture.h"

#include "copy/wvcopydata.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvdataprocdcaassign.h"
#include "model/wvdataprocdtrim.h"
#include "model/wvdataprocfxparam.h"
#include "model/wvdataprocgeqgain.h"
#include "model/wvdataprocphasesw.h"
#include "model/wvdataprocstereoonlyparam.h"
#include "model/wvdataprocstring.h"
#include "model/wvgeq.h"
#include "model/wvmodule.h"

namespace {
constexpr int kStIn2 = 257;
constexpr int kFxRtn2 = 513;
constexpr int kMain = 1024;
// A channel type that has no modules.
constexpr int kWithoutModule = 0x0A05;

using Factory = std::function<WvDataProc*(WvDataManager*)>;

template <typename T>
Factory factory()
{
    return [](WvDataManager* m) -> WvDataProc* { return new T(m, nullptr); };
}

const QStringList kManagerOrder = {QStringLiteral("WvDataProcPhaseSw"), QStringLiteral("WvDataProcDTrim"),
                                   QStringLiteral("WvDataProcGeqGain"), QStringLiteral("WvDataProcFxParam"),
                                   QStringLiteral("WvDataProcString"),  QStringLiteral("WvDataProcDcaAssign")};

QStringList classNames(const QList<WvDataProc*>& procs)
{
    QStringList names;
    for (const WvDataProc* p : procs)
        names.append(QString::fromLatin1(p->metaObject()->className()));
    return names;
}
} // namespace

Q_DECLARE_METATYPE(Factory)

class TstDataProcs : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    QStringList bareOrder;
    bool bareParented = false;

    WvModule* module(int chid) const { return manager->moduleByChid(chid); }
    void link(int chid, bool on) { module(chid)->setParam(WvDid::KDID_Link, on ? 1 : 0); }

    // The traces of what one apply sends.
    QStringList sent(WvDataProc& proc, int did, int chid, int* result = nullptr)
    {
        SentCapture capture(manager);
        const int r = proc.apply(did, chid);
        if (result)
            *result = r;
        return capture.traces();
    }

private Q_SLOTS:
    void initTestCase()
    {
        {
            // The constructor QML's type registration uses; it never runs beside another.
            WvDataManager bare(nullptr);
            bareOrder = classNames(bare.dataProcs());
            bareParented = true;
            for (const WvDataProc* p : bare.dataProcs())
                bareParented = bareParented && p->parent() == &bare && p->manager() == &bare;
        }
        manager = new WvDataManager(2, nullptr);
    }

    void cleanupTestCase()
    {
        manager->fileSaveThread()->quit();
        manager->fileSaveThread()->wait();
        delete manager;
    }

    void bothConstructorsCreateTheSixInOrder()
    {
        QCOMPARE(classNames(manager->dataProcs()), kManagerOrder);
        for (const WvDataProc* p : manager->dataProcs()) {
            QCOMPARE(p->parent(), manager);
            QCOMPARE(p->manager(), manager);
        }
        QCOMPARE(bareOrder, kManagerOrder);
        QVERIFY(bareParented);
    }

    // One DID outside every row: read 0, write 2, apply 0, nothing sent or changed.
    void didsOutsideTheirRows_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("did");
        const int foreign[] = {WvDid::KDID_FaderLvl, WvDid::KDID_DTrimLvl_StInR, 0xE2B1, 0xE298};
        const struct
        {
            const char* name;
            Factory make;
        } kinds[] = {
            {"dca", factory<WvDataProcDcaAssign>()},     {"trim", factory<WvDataProcDTrim>()},
            {"phase", factory<WvDataProcPhaseSw>()},     {"fx", factory<WvDataProcFxParam>()},
            {"geq", factory<WvDataProcGeqGain>()},       {"stereo only", factory<WvDataProcStereoOnlyParam>()},
            {"name", factory<WvDataProcString>()},
        };
        for (const auto& kind : kinds) {
            for (int did : foreign)
                QTest::addRow("%s %x", kind.name, did) << kind.make << did;
        }
        // Rows whose operation is the base one.
        QTest::addRow("geq copies nothing itself") << factory<WvDataProcGeqGain>() << int(WvDid::KDID_GEQLR);
    }

    void didsOutsideTheirRows()
    {
        QFETCH(Factory, make);
        QFETCH(int, did);
        std::unique_ptr<WvDataProc> proc(make(manager));
        WvCopyData copy;
        copy.setIntValue(did, 5);
        WvModule* target = module(3);
        const int before = target->param(did);
        QCOMPARE(proc->read(did, target, &copy), 0);
        QCOMPARE(proc->write(did, &copy, target), int(WvDataProc::KNotMine));
        QCOMPARE(target->param(did), before);
        if (did != WvDid::KDID_GEQLR) {
            int result = -1;
            QVERIFY(sent(*proc, did, 3, &result).isEmpty());
            QCOMPARE(result, 0);
        }
    }

    void stereoOnlyParamSendsNothingItself()
    {
        WvDataProcStereoOnlyParam proc(manager, nullptr);
        int result = -1;
        QVERIFY(sent(proc, WvDid::KDID_Image, kStIn2, &result).isEmpty());
        QCOMPARE(result, 0);
    }

    // What apply writes, byte for byte ("W <did>:<index> <value>").
    void applySends_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("chid");
        QTest::addColumn<QStringList>("writes");
        QStringList geq;
        for (int band = 0; band < 31; ++band)
            geq.append(QStringLiteral("W e186:%1 00000000").arg(band, 4, 16, QLatin1Char('0')));
        geq[4] = QStringLiteral("W e186:0004 faffffff");
        QTest::newRow("name ABC, CH 1") << factory<WvDataProcString>() << int(WvDid::KDID_ChName) << 0
                                        << QStringList{"W e2f0:0000 414243000000000000"};
        QTest::newRow("name of 40 characters, CH 4 (cut to the nine bytes)")
            << factory<WvDataProcString>() << int(WvDid::KDID_ChName) << 3
            << QStringList{"W e2f0:0003 414243444546474800"};
        QTest::newRow("FX parameter 3, FX RTN 2") << factory<WvDataProcFxParam>() << int(WvDid::KDID_FxParam3)
                                                  << kFxRtn2 << QStringList{"W e2c2:0001 0000803e"};
        QTest::newRow("FX type, FX RTN 2") << factory<WvDataProcFxParam>() << int(WvDid::KDID_FxType) << kFxRtn2
                                           << QStringList{"W e2b0:0001 07"};
        QTest::newRow("FX in level, FX RTN 2") << factory<WvDataProcFxParam>() << int(WvDid::KDID_FxInLevel)
                                               << kFxRtn2 << QStringList{"W e2b2:0001 2f030000"};
        QTest::newRow("phase, ST IN 2") << factory<WvDataProcPhaseSw>() << int(WvDid::KDID_PhaseSw) << kStIn2
                                        << QStringList{"W e103:0f02 01", "W e103:0f03 00"};
        QTest::newRow("phase, MAIN") << factory<WvDataProcPhaseSw>() << int(WvDid::KDID_PhaseSw) << kMain
                                     << QStringList{"W e103:0400 00", "W e103:0401 01"};
        QTest::newRow("phase, linked CH 13") << factory<WvDataProcPhaseSw>() << int(WvDid::KDID_PhaseSw) << 12
                                             << QStringList{"W e103:000c 01", "W e103:000d 01"};
        QTest::newRow("phase, unlinked CH 15") << factory<WvDataProcPhaseSw>() << int(WvDid::KDID_PhaseSw) << 14
                                               << QStringList{"W e103:000e 01"};
        QTest::newRow("trim, ST IN 2") << factory<WvDataProcDTrim>() << int(WvDid::KDID_DTrimLvl) << kStIn2
                                       << QStringList{"W e104:0101 46", "W e10e:0101 50"};
        QTest::newRow("trim, linked CH 13") << factory<WvDataProcDTrim>() << int(WvDid::KDID_DTrimLvl) << 12
                                            << QStringList{"W e104:000c 0a", "W e104:000d 14"};
        QTest::newRow("GEQ of MAIN") << factory<WvDataProcGeqGain>() << int(WvDid::KDID_GEQLR) << 0 << geq;
        QTest::newRow("DCA 3 member, CH 2") << factory<WvDataProcDcaAssign>() << int(WvDid::KDID_DcaAsgn01) + 2 << 1
                                            << QStringList{"W e292:0001 01"};
        QTest::newRow("DCA 4 not member, CH 2")
            << factory<WvDataProcDcaAssign>() << int(WvDid::KDID_DcaAsgn01) + 3 << 1 << QStringList{"W e293:0001 00"};
    }

    void applySends()
    {
        QFETCH(Factory, make);
        QFETCH(int, did);
        QFETCH(int, chid);
        QFETCH(QStringList, writes);
        module(0)->setStringValue(WvDid::KDID_ChName, QStringLiteral("ABC"));
        module(3)->setStringValue(WvDid::KDID_ChName, QString(40, QLatin1Char('x')).replace(0, 8, "ABCDEFGH"));
        module(kFxRtn2)->setDoubleValue(WvDid::KDID_FxParam3, 0.25);
        module(kFxRtn2)->setParam(WvDid::KDID_FxType, 7);
        module(kFxRtn2)->setParam(WvDid::KDID_FxInLevel, 815);
        module(kStIn2)->setParam(WvDid::KDID_PhaseSw, 1);
        module(kStIn2)->setParam(WvDid::KDID_PhaseSw2, 0);
        module(kMain)->setParam(WvDid::KDID_PhaseSw, 0);
        module(kMain)->setParam(WvDid::KDID_PhaseSw2, 1);
        module(kStIn2)->setParam(WvDid::KDID_DTrimLvl, 70);
        module(kStIn2)->setParam(WvDid::KDID_DTrimLvl_StInR, 80);
        link(12, true);
        module(12)->setParam(WvDid::KDID_PhaseSw, 1);
        module(12)->setParam(WvDid::KDID_PhaseSw2, 1);
        module(12)->setParam(WvDid::KDID_DTrimLvl, 10);
        module(13)->setParam(WvDid::KDID_DTrimLvl, 20);
        link(14, false);
        module(14)->setParam(WvDid::KDID_PhaseSw, 1);
        QList<int> gains(31, 0);
        gains[4] = -6;
        qobject_cast<WvGEQ*>(manager->geqList().at(22))->setGeqCh(gains);
        QCOMPARE(manager->setDcaAssign(3, 1, true), 0);
        QCOMPARE(manager->setDcaAssign(4, 1, false), 0);

        std::unique_ptr<WvDataProc> proc(make(manager));
        int result = 0;
        QCOMPARE(sent(*proc, did, chid, &result), writes);
        QCOMPARE(result, 1);
    }

    // A channel id without a module of its own: taken, nothing sent.
    void applyWithoutModuleSendsNothing_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("did");
        QTest::newRow("name") << factory<WvDataProcString>() << int(WvDid::KDID_ChName);
        QTest::newRow("FX") << factory<WvDataProcFxParam>() << int(WvDid::KDID_FxParam1);
        QTest::newRow("phase") << factory<WvDataProcPhaseSw>() << int(WvDid::KDID_PhaseSw);
        QTest::newRow("trim") << factory<WvDataProcDTrim>() << int(WvDid::KDID_DTrimLvl);
        QTest::newRow("dca") << factory<WvDataProcDcaAssign>() << int(WvDid::KDID_DcaAsgn01);
    }

    void applyWithoutModuleSendsNothing()
    {
        QFETCH(Factory, make);
        QFETCH(int, did);
        std::unique_ptr<WvDataProc> proc(make(manager));
        int result = 0;
        QVERIFY(sent(*proc, did, kWithoutModule, &result).isEmpty());
        QCOMPARE(result, 1);
    }

    void dcaNumbersOutsideOneToEightAreRefused()
    {
        uchar member = 7;
        QCOMPARE(manager->getDcaValue(0, 1, member), -1);
        QCOMPARE(manager->getDcaValue(9, 1, member), -1);
        QCOMPARE(member, uchar(7));
    }

    void trimCopiedFromALinkedPair()
    {
        WvDataProcDTrim proc(manager, nullptr);
        link(4, true);
        module(4)->setParam(WvDid::KDID_DTrimLvl, 40);
        module(5)->setParam(WvDid::KDID_DTrimLvl, 60);
        WvCopyData copy;
        QCOMPARE(proc.read(WvDid::KDID_DTrimLvl, module(4), &copy), 1);
        QCOMPARE(copy.intValue(WvDid::KDID_DTrimLvl), 40);
        QCOMPARE(copy.intValue(WvDid::KDID_DTrimLvl2), 60);

        // Pasted on an unlinked channel: that channel only.
        link(7, false);
        module(7)->setParam(WvDid::KDID_DTrimLvl, 0);
        module(8)->setParam(WvDid::KDID_DTrimLvl, 10);
        QCOMPARE(proc.write(WvDid::KDID_DTrimLvl, &copy, module(7)), int(WvDataProc::KPasted));
        QCOMPARE(module(7)->param(WvDid::KDID_DTrimLvl), 40);
        QCOMPARE(module(8)->param(WvDid::KDID_DTrimLvl), 10);

        // Pasted on a ST IN module: the right trim is its own second value.
        QCOMPARE(proc.write(WvDid::KDID_DTrimLvl, &copy, module(kStIn2)), int(WvDataProc::KPasted));
        QCOMPARE(module(kStIn2)->param(WvDid::KDID_DTrimLvl), 40);
        QCOMPARE(module(kStIn2)->param(WvDid::KDID_DTrimLvl_StInR), 60);
    }

    void trimWithoutRightValueGivesBothHalvesTheLeft_data()
    {
        QTest::addColumn<bool>("withMinusOne");
        QTest::newRow("no right trim in the buffer") << false;
        QTest::newRow("right trim -1") << true;
    }

    void trimWithoutRightValueGivesBothHalvesTheLeft()
    {
        QFETCH(bool, withMinusOne);
        WvDataProcDTrim proc(manager, nullptr);
        link(10, true);
        module(10)->setParam(WvDid::KDID_DTrimLvl, 1);
        module(11)->setParam(WvDid::KDID_DTrimLvl, 2);
        WvCopyData copy;
        copy.setIntValue(WvDid::KDID_DTrimLvl, 33);
        if (withMinusOne)
            copy.setIntValue(WvDid::KDID_DTrimLvl2, -1);
        QCOMPARE(proc.write(WvDid::KDID_DTrimLvl, &copy, module(10)), int(WvDataProc::KPasted));
        QCOMPARE(module(10)->param(WvDid::KDID_DTrimLvl), 33);
        QCOMPARE(module(11)->param(WvDid::KDID_DTrimLvl), 33);
    }

    void trimAndPhaseNeedTheLeftValue()
    {
        WvCopyData empty;
        WvDataProcDTrim trim(manager, nullptr);
        WvDataProcPhaseSw phase(manager, nullptr);
        QCOMPARE(trim.write(WvDid::KDID_DTrimLvl, &empty, module(2)), int(WvDataProc::KNothingPasted));
        QCOMPARE(phase.write(WvDid::KDID_PhaseSw, &empty, module(2)), int(WvDataProc::KNothingPasted));
    }

    void phaseCopiedAndPastedWithItsRightHalf()
    {
        WvDataProcPhaseSw proc(manager, nullptr);
        module(kStIn2)->setParam(WvDid::KDID_PhaseSw, 0);
        module(kStIn2)->setParam(WvDid::KDID_PhaseSw2, 1);
        WvCopyData copy;
        QCOMPARE(proc.read(WvDid::KDID_PhaseSw, module(kStIn2), &copy), 1);
        QCOMPARE(copy.intValue(WvDid::KDID_PhaseSw2), 1);
        module(kMain)->setParam(WvDid::KDID_PhaseSw2, 0);
        QCOMPARE(proc.write(WvDid::KDID_PhaseSw, &copy, module(kMain)), int(WvDataProc::KPasted));
        QCOMPARE(module(kMain)->param(WvDid::KDID_PhaseSw), 0);
        QCOMPARE(module(kMain)->param(WvDid::KDID_PhaseSw2), 1);
    }

    void stereoOnlyParamsNeedAStereoModule()
    {
        WvDataProcStereoOnlyParam proc(manager, nullptr);
        link(2, false);
        module(2)->setParam(WvDid::KDID_Image, 30);
        WvCopyData fromMono;
        QCOMPARE(proc.read(WvDid::KDID_Image, module(2), &fromMono), 1);
        QVERIFY(!fromMono.hasIntValue(WvDid::KDID_Image));

        module(kStIn2)->setParam(WvDid::KDID_Image, -40);
        WvCopyData fromStereo;
        QCOMPARE(proc.read(WvDid::KDID_Image, module(kStIn2), &fromStereo), 1);
        QCOMPARE(fromStereo.intValue(WvDid::KDID_Image), -40);

        QCOMPARE(proc.write(WvDid::KDID_Image, &fromStereo, module(2)), int(WvDataProc::KNothingPasted));
        QCOMPARE(module(2)->param(WvDid::KDID_Image), 30);
        module(256)->setParam(WvDid::KDID_Image, 0);
        QCOMPARE(proc.write(WvDid::KDID_Image, &fromStereo, module(256)), int(WvDataProc::KPasted));
        QCOMPARE(module(256)->param(WvDid::KDID_Image), -40);
    }

    void dcaAssignmentCopiedAndPasted()
    {
        WvDataProcDcaAssign proc(manager, nullptr);
        const int dca5 = WvDid::KDID_DcaAsgn01 + 4;
        QCOMPARE(manager->setDcaAssign(5, 20, true), 0);
        WvCopyData copy;
        QCOMPARE(proc.read(dca5, module(20), &copy), 1);
        QCOMPARE(copy.intValue(dca5), 1);

        QCOMPARE(manager->setDcaAssign(5, 21, false), 0);
        copy.setIntValue(dca5, 2); // any non-zero assigns
        QCOMPARE(proc.write(dca5, &copy, module(21)), int(WvDataProc::KPasted));
        uchar member = 0;
        QCOMPARE(manager->getDcaValue(5, 21, member), 0);
        QCOMPARE(member, uchar(1));
    }

    void fxParamsAndNamesTravelAsRealsAndTexts()
    {
        WvDataProcFxParam fx(manager, nullptr);
        WvDataProcString name(manager, nullptr);
        module(512)->setDoubleValue(WvDid::KDID_FxParam8, 12.5);
        module(6)->setStringValue(WvDid::KDID_ChName, QStringLiteral("Kick"));
        WvCopyData copy;
        QCOMPARE(fx.read(WvDid::KDID_FxParam8, module(512), &copy), 1);
        QCOMPARE(name.read(WvDid::KDID_ChName, module(6), &copy), 1);
        QCOMPARE(copy.doubleValue(WvDid::KDID_FxParam8), 12.5);
        QCOMPARE(copy.stringValue(WvDid::KDID_ChName), QStringLiteral("Kick"));
        QCOMPARE(fx.write(WvDid::KDID_FxParam8, &copy, module(514)), int(WvDataProc::KPasted));
        QCOMPARE(name.write(WvDid::KDID_ChName, &copy, module(9)), int(WvDataProc::KPasted));
        QCOMPARE(module(514)->dataSet()->doubleValue(WvDid::KDID_FxParam8), 12.5);
        QCOMPARE(module(9)->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("Kick"));
    }
};

QTEST_MAIN(TstDataProcs)
#include "tst_dataprocs.moc"
