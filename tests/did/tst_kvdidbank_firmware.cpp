#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "qmlwarningguard.h"

#include <QHash>
#include <QSet>
#include <QtTest>

#include <algorithm>

// Firmware parameter table and descriptor lookups.
class TestKvDidBankFirmware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableShape()
    {
        QCOMPARE(kFirmwareParamCount, 801);
        for (int i = 0; i < kFirmwareParamCount; ++i)
            QCOMPARE(kFirmwareParams[i].number, i);
        QCOMPARE(kParamDescriptors[0].number, 4);
        QCOMPARE(kParamDescriptors[0].did, 0xE1000000u);
        QCOMPARE(kParamDescriptorsExtra[0].number, 275);
        QCOMPARE(kParamDescriptorsExtra[1].number, 2);
        QCOMPARE(kParamDescriptors[kParamDescriptorCount].did, 0u);
    }

    // The generator derives most fields; these totals catch a slip in its rules.
    void tableCounts()
    {
        int types[kNumParmTypes] = {};
        for (int i = 0; i < kFirmwareParamCount; ++i)
            ++types[kFirmwareParams[i].type];
        const int expected[kNumParmTypes] = {217, 207, 145, 32, 78, 56, 0, 0, 11, 0, 0, 55, 0};
        // Disc values are sign-extended by the bulk setter: none may reach past 127.
        for (int i = 0; i < kFirmwareParamCount; ++i) {
            if (kFirmwareParams[i].type == kPT_Disc)
                QVERIFY2(kFirmwareParams[i].max <= 127, kFirmwareParams[i].tag);
        }
        for (int t = 0; t < kNumParmTypes; ++t) {
            QVERIFY2(types[t] == expected[t], qPrintable(QStringLiteral("type %1: %2 rows").arg(t).arg(types[t])));
        }

        QCOMPARE(kParamDescriptorCount, 544);
        QCOMPARE(kParamDescriptorExtraCount, 132);
        QCOMPARE(kParamDescriptorsExtra[kParamDescriptorExtraCount].did, 0u);
        int byteStrings = 0;
        QSet<const ParamRange*> lists;
        QHash<int, int> rowsPerNumber;
        for (int i = 0; i < kParamDescriptorCount; ++i) {
            byteStrings += kParamDescriptors[i].isByteString ? 1 : 0;
            lists.insert(kParamDescriptors[i].ranges);
            ++rowsPerNumber[kParamDescriptors[i].number];
        }
        for (int i = 0; i < kParamDescriptorExtraCount; ++i) {
            lists.insert(kParamDescriptorsExtra[i].ranges);
            ++rowsPerNumber[kParamDescriptorsExtra[i].number];
        }
        QCOMPARE(byteStrings, 28);
        QCOMPARE(lists.size(), 125);
        QCOMPARE(kFirmwareParamCount - rowsPerNumber.size(), 134);
        QList<int> multi;
        for (auto it = rowsPerNumber.cbegin(); it != rowsPerNumber.cend(); ++it) {
            if (it.value() > 1)
                multi.append(it.key());
        }
        std::sort(multi.begin(), multi.end());
        QCOMPARE(multi, (QList<int>{304, 305, 325, 376, 467, 718, 719}));
    }

    void rowsByDid_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("flags");
        QTest::newRow("parms ready") << 0 << 0 << "kParmParmsReady" << 8u;
        QTest::newRow("sys version") << 0xF23B << 2 << "kParmParamSysVersion" << 5u;
        QTest::newRow("preamp gain") << 0xE100 << 4 << "kParmPreAmpGain" << 5u;
        QTest::newRow("fader") << 0xE1D1 << 111 << "kParmModuleFaderLvl" << 0x805u;
        QTest::newRow("password") << 0xF217 << 456 << "kParmNetPassword" << 0x814u;
        QTest::newRow("machine name") << 0xF218 << 457 << "kParmMachineName" << 0x804u;
        QTest::newRow("home modules") << 0xF258 << 481 << "kParmRemoteAppModules" << 0u;
        QTest::newRow("custom layer 1") << 0xF100 << 421 << "kParmCustomLayer1Assign" << 0u;
        QTest::newRow("EZ layer") << 0xF110 << 428 << "kParmEZLayerAssign" << 0u;
        QTest::newRow("layer key colour") << 0xE05E << 775 << "kParmLayerKeyColor" << 0u;
        QTest::newRow("QSS bits") << 0xE0F4 << 800 << "kParmQSSLoadBits" << 0u;
        QTest::newRow("unknown") << 0x1234 << 801 << "" << 0u;
    }
    void rowsByDid()
    {
        QFETCH(int, did);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(uint, flags);
        QCOMPARE(KvDidBank::parameterId(did), number);
        QCOMPARE(KvDidBank::parameterName(quint16(did)), name);
        if (number < 801 && did != 0xF100 && did != 0xF110 && did != 0xE05E && did != 0xE0F4)
            QCOMPARE(KvDidBank::parameterFlags(quint16(did)), quint32(flags));
        if (number < 801)
            QCOMPARE(int(KvDidBank::parameterGroup(number)), did);
    }

    void flagsAndGroups()
    {
        QVERIFY(KvDidBank::isSnapshotParameter(0xE100));
        QVERIFY(!KvDidBank::isSnapshotParameter(0xF230));
        QVERIFY(!KvDidBank::isSnapshotParameter(0xF218));
        QVERIFY(KvDidBank::isAllSystemDataParameter(0xF218));
        QVERIFY(!KvDidBank::isAllSystemDataParameter(0x1234));
        QCOMPARE(KvDidBank::parameterId(0x1E100), 4);
        QCOMPARE(int(KvDidBank::parameterGroup(772)), 0); // "V000"
        QCOMPARE(int(KvDidBank::parameterGroup(801)), 0);
        QCOMPARE(KvDidBank::parameterRow(0xE100)->type, kPT_Byte);
        QCOMPARE(KvDidBank::parameterRow(0xE1D1)->count, 119);
        QVERIFY(KvDidBank::isStoredIn(0xE1000005u, false));
        QVERIFY(KvDidBank::isStoredIn(0xE1000005u, true));
        QVERIFY(!KvDidBank::isStoredIn(0x12340000u, false));
    }

    void positions()
    {
        const int phase = KvDidBank::parameterId(0xE103);
        int index = -1;
        QVERIFY(KvDidBank::didIndexFromPosition(phase, 48, index));
        QCOMPARE(index, 768);
        QVERIFY(KvDidBank::didIndexFromPosition(phase, 70, index));
        QCOMPARE(index, 1024);
        QVERIFY(KvDidBank::didIndexFromPosition(phase, 72, index));
        QCOMPARE(index, 3840);
        QVERIFY(!KvDidBank::didIndexFromPosition(phase, 76, index));
        QCOMPARE(index, 0xFFFF);
        QVERIFY(!KvDidBank::didIndexFromPosition(phase, -1, index));
        int position = -1;
        QVERIFY(KvDidBank::positionFromDidIndex(phase, position, 1025));
        QCOMPARE(position, 71);
        position = 5;
        QVERIFY(!KvDidBank::positionFromDidIndex(phase, position, 100));
        QCOMPARE(position, 5);
        QVERIFY(KvDidBank::didIndexFromPosition(0, 9, index)); // no descriptor
        QCOMPARE(index, 9);
        QVERIFY(KvDidBank::positionFromDidIndex(0, position, 9));
        QCOMPARE(position, 9);
    }

    void descriptors()
    {
        const ParamDescriptor* d = KvDidBank::parameterDescriptor(0xE2D4);
        QVERIFY(d);
        QCOMPARE(d->number, 275);
        QCOMPARE(d->ranges[0].last, 426);
        const ParamDescriptor* afv = KvDidBank::parameterDescriptor(0xE42B);
        QVERIFY(afv);
        QCOMPARE(afv->ranges[4].first, 1024);
        QCOMPARE(afv->ranges[4].last, 1024);
        const ParamDescriptor* gpio = KvDidBank::parameterDescriptor(0xF600);
        QVERIFY(gpio && gpio->isByteString);
        QCOMPARE(gpio->size, 16);
        QCOMPARE(gpio->ranges[0].last, 32);
        QCOMPARE(KvDidBank::parameterDescriptor(0xF10C), KvDidBank::parameterDescriptor(0xF100));
        QCOMPARE(KvDidBank::descriptorByNumber(427)->did, 0xF1000006u);
        QCOMPARE(KvDidBank::descriptorByNumber(428)->size, 2);
        QVERIFY(!KvDidBank::descriptorByNumber(0));
        QVERIFY(!KvDidBank::descriptorByNumber(275));
        QVERIFY(KvDidBank::descriptorByNumberAnyTable(275));
        QVERIFY(!KvDidBank::parameterDescriptor(0xF500));
    }
};

AURIVOX_TEST_APPLESS_MAIN(TestKvDidBankFirmware)
#include "tst_kvdidbank_firmware.moc"
