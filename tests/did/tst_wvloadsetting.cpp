#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "logcapture.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QSet>
#include <QtTest>

namespace {

QString hex(uint32_t v)
{
    return QString::number(v, 16);
}

QString unmatch(uint32_t address, int count)
{
    return QStringLiteral("DID is unmatch %1 , continue. %2 %3")
        .arg(hex(address))
        .arg(address & 0xFFFF)
        .arg(count);
}

QString missing(uint32_t address)
{
    return QStringLiteral("DID is missing %1").arg(hex(address));
}

bool sameRow(const DidDictionaryRow& a, const DidDictionaryRow& b)
{
    return a.id == b.id && a.did == b.did && a.counts == b.counts && a.symbol == b.symbol
        && a.size == b.size && a.rangeValid == b.rangeValid && a.min == b.min && a.max == b.max
        && a.isSigned == b.isSigned;
}

// Key names of the enum per DID value.
QHash<int, QStringList> enumNames()
{
    QHash<int, QStringList> names;
    const QMetaEnum e = QMetaEnum::fromType<WvDid::DID>();
    for (int k = 0; k < e.keyCount(); ++k)
        names[e.value(k)].append(QString::fromLatin1(e.key(k)));
    return names;
}

const QByteArray kHeader = "ID,DID,Counts,Symbol,Size,Min,Max,Signed,Type,Comment\r\n";

} // namespace

class TstWvLoadSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tableCounts();
    void tableRanges_data();
    void tableRanges();
    void tableRules_data();
    void tableRules();
    void tableSymbolsFollowEnum();

    void lookup_data();
    void lookup();
    void indexMatchesWalk();

    void accessors();
    void valueCheck_data();
    void valueCheck();
    void recordValue_data();
    void recordValue();
    void dumpRows();
    void processWide();

    void unreadableTable();
    void malformedCells();
    void shortAndOddLines();
    void symbolsOutliveTheTable();
    void codesBelowRulesArePassedOver();

private:
    WvLoadSetting* m_dict = nullptr;
};

void TstWvLoadSetting::initTestCase()
{
    LogCapture quiet;
    m_dict = new WvLoadSetting(this);
    QCOMPARE(quiet.lines, QStringList());
    QCOMPARE(m_dict->path(), QStringLiteral(":/resources/DID.csv"));
}

void TstWvLoadSetting::tableCounts()
{
    const QList<DidDictionaryRow>& rows = m_dict->rows();
    QCOMPARE(rows.size(), 1344);

    QSet<uint16_t> dids;
    int largest = 0;
    uint16_t largestDid = 0;
    for (const DidDictionaryRow& r : rows) {
        dids.insert(r.did);
        QVERIFY2(r.counts != 0, qPrintable(r.symbol));
        if (r.size > largest) {
            largest = r.size;
            largestDid = r.did;
        }
    }
    QCOMPARE(dids.size(), 1280);
    QCOMPARE(largest, 4976);
    QCOMPARE(largestDid, uint16_t(0xA136));

    const DidDictionaryRow& standBy = rows.first();
    QCOMPARE(standBy.did, uint16_t(0x9FFF));
    QCOMPARE(standBy.symbol, QStringLiteral("dummyForDidMissing"));
    QCOMPARE(standBy.counts, 256);
    QCOMPARE(standBy.size, 1);
    QVERIFY(standBy.rangeValid);
    QCOMPARE(standBy.min, 0);
    QCOMPARE(standBy.max, 255);

    // The four-digit cells, in file order.
    QStringList zeroSymbols;
    QList<int> zeroCounts, zeroSizes;
    for (const DidDictionaryRow& r : rows) {
        if (r.did == 0) {
            zeroSymbols << r.symbol;
            zeroCounts << r.counts;
            zeroSizes << r.size;
        }
    }
    QCOMPARE(zeroSymbols, (QStringList{"RDBITest", "SoftwareVer", "SN", "L_UniquePassword", "KeyNotify"}));
    QCOMPARE(zeroCounts, (QList<int>{1, 1, 1, 1, 256}));
    QCOMPARE(zeroSizes, (QList<int>{1, 1, 0, 0, 1}));

    QStringList blankEnded;
    int signedWithoutRange = 0;
    for (const DidDictionaryRow& r : rows) {
        if (r.symbol.endsWith(QLatin1Char(' ')))
            blankEnded << r.symbol;
        if (r.isSigned && r.size == 4 && !r.rangeValid)
            ++signedWithoutRange;
        if (r.rangeValid && r.size == 2)
            QVERIFY2(r.min >= 0, qPrintable(r.symbol));
    }
    blankEnded.sort();
    QCOMPARE(blankEnded, (QStringList{"AFVMaxTime ", "AFVOnLevel ", "AFVPortNum "}));
    QCOMPARE(signedWithoutRange, 3);
}

void TstWvLoadSetting::tableRanges_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("rows");
    QTest::newRow("0000") << 0x0000 << 0x0000 << 5;
    QTest::newRow("90xx") << 0x9000 << 0x90FF << 62;
    QTest::newRow("9Fxx") << 0x9F00 << 0x9FFF << 2;
    QTest::newRow("A0xx-A2xx") << 0xA000 << 0xA2FF << 166;
    QTest::newRow("AExx-AFxx") << 0xAE00 << 0xAFFF << 13;
    QTest::newRow("B1xx-B9xx") << 0xB100 << 0xB9FF << 78;
    QTest::newRow("E0xx") << 0xE000 << 0xE0FF << 40;
    QTest::newRow("E1xx-E4xx") << 0xE100 << 0xE4FF << 389;
    QTest::newRow("F0xx-F7xx") << 0xF000 << 0xF7FF << 589;
}

void TstWvLoadSetting::tableRanges()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, rows);
    int n = 0;
    for (const DidDictionaryRow& r : m_dict->rows())
        n += (r.did >= lo && r.did <= hi) ? 1 : 0;
    QCOMPARE(n, rows);
}

void TstWvLoadSetting::tableRules_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rows");
    const int counts[35] = {95, 2, 0, 26, 0, 1, 5, 0, 28, 1, 4, 22, 41, 4, 2, 2, 2, 2,
                            2, 3, 0, 0, 5, 26, 2, 1, 25, 4, 1, 1, 2, 4, 2, 1, 12};
    for (int k = 0; k < 35; ++k)
        QTest::addRow("rule %d", -(k + 1)) << -(k + 1) << counts[k];
    QTest::newRow("below -35") << -36 << 0;
}

void TstWvLoadSetting::tableRules()
{
    QFETCH(int, code);
    QFETCH(int, rows);
    int n = 0;
    for (const DidDictionaryRow& r : m_dict->rows()) {
        if (code >= -35 ? r.counts == code : r.counts < -35)
            ++n;
    }
    QCOMPARE(n, rows);
}

void TstWvLoadSetting::tableSymbolsFollowEnum()
{
    // Apart from 94 rows with names of their own, a row's symbol is an enum name of its
    // DID, in 177 rows with the KDID_ prefix.
    const QHash<int, QStringList> names = enumNames();
    int own = 0;
    int prefixed = 0;
    QStringList ownSymbols;
    for (const DidDictionaryRow& r : m_dict->rows()) {
        const QStringList keys = names.value(r.did);
        if (keys.contains(r.symbol)) {
            ++prefixed;
        } else if (keys.contains(QStringLiteral("KDID_") + r.symbol)) {
            continue;
        } else {
            ++own;
            ownSymbols << r.symbol;
        }
    }
    QCOMPARE(own, 94);
    QCOMPARE(prefixed, 177);
    QVERIFY(ownSymbols.contains(QStringLiteral("BulkPacket_MuteGrp1_FXRTN")));
    QVERIFY(ownSymbols.contains(QStringLiteral("KDID_AppTrueMute")));
}

void TstWvLoadSetting::lookup_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("log");

    const QStringList none;
    // Stand-by row.
    QTest::newRow("9FFF 255") << 0x9FFF00FFu << true << "dummyForDidMissing" << 1 << none;
    QTest::newRow("9FFF 256") << 0x9FFF0100u << false << "dummyForDidMissing" << 1
                              << QStringList{unmatch(0x9FFF0100, 256), missing(0x9FFF0100)};
    QTest::newRow("unknown DID") << 0x12340000u << false << "dummyForDidMissing" << 1
                                 << QStringList{missing(0x12340000)};
    QTest::newRow("enum key without row") << 0x00010000u << false << "dummyForDidMissing" << 1
                                          << QStringList{missing(0x00010000)};

    // Chains of positive counts.
    QTest::newRow("B1D1 CH") << 0xB1D10000u << true << "BulkPacket_Fader_CH" << 192 << none;
    QTest::newRow("B1D1 ST IN") << 0xB1D10100u << true << "BulkPacket_Fader_STIN" << 8
                                << QStringList{unmatch(0xB1D10100, 1)};
    QTest::newRow("B1D1 FX RTN") << 0xB1D10200u << true << "BulkPacket_Fader_FXRTN" << 16
                                 << QStringList{unmatch(0xB1D10200, 1), unmatch(0xB1D10200, 257)};
    QTest::newRow("B1D1 MIX") << 0xB1D10300u << true << "BulkPacket_Fader_MIX" << 88
                              << QStringList{unmatch(0xB1D10300, 1), unmatch(0xB1D10300, 257),
                                             unmatch(0xB1D10300, 513)};
    QTest::newRow("E0F0 0") << 0xE0F00000u << true << "ExRtosIsAlive" << 1 << none;
    QTest::newRow("E0F0 32769") << 0xE0F08001u << true << "ExRtosIsAlive" << 1 << none;
    QTest::newRow("E0F0 32770") << 0xE0F08002u << true << "SerialNumber" << 8
                                << QStringList{unmatch(0xE0F08002, 32770)};
    QTest::newRow("E0F0 F18C") << 0xE0F0F18Cu << true << "SerialNumber" << 8
                               << QStringList{unmatch(0xE0F0F18C, 32770)};
    QTest::newRow("E0F0 F18D") << 0xE0F0F18Du << true << "UniquePassword" << 16
                               << QStringList{unmatch(0xE0F0F18D, 32770), unmatch(0xE0F0F18D, 61837)};
    QTest::newRow("E0F0 F18E") << 0xE0F0F18Eu << false << "dummyForDidMissing" << 1
                               << QStringList{unmatch(0xE0F0F18E, 32770), unmatch(0xE0F0F18E, 61837),
                                              unmatch(0xE0F0F18E, 61838), missing(0xE0F0F18E)};

    // Graphic-EQ bands: four plain indexes, then the rule -13 row.
    QTest::newRow("GEQ band 3") << 0x90000003u << true << "GEQBand1" << 4 << none;
    QTest::newRow("GEQ 4") << 0x90000004u << false << "GEQBand1" << 4
                           << QStringList{unmatch(0x90000004, 4)};
    QTest::newRow("GEQ MIX 1") << 0x901E0300u << true << "GEQBand31" << 4
                               << QStringList{unmatch(0x901E0300, 4)};
    QTest::newRow("GEQ MIX 22") << 0x90000315u << true << "GEQBand1" << 4
                                << QStringList{unmatch(0x90000315, 4)};
    QTest::newRow("GEQ 790") << 0x90000316u << false << "GEQBand1" << 4
                             << QStringList{unmatch(0x90000316, 4)};
    QTest::newRow("GEQ MAIN") << 0x90000400u << true << "GEQBand1" << 4
                              << QStringList{unmatch(0x90000400, 4)};

    // Rules: only the low 12 bits are tested by -2 and -32, -31 masks bit 12.
    QTest::newRow("-2 1F00") << 0xE1031F00u << true << "PhaseSw" << 1 << none;
    QTest::newRow("-2 FF30") << 0xE103FF30u << true << "PhaseSw" << 1 << none;
    QTest::newRow("-2 0F31") << 0xE1030F31u << false << "PhaseSw" << 1 << none;
    QTest::newRow("-2 MAIN R") << 0xE1030401u << true << "PhaseSw" << 1 << none;
    QTest::newRow("-2 ST IN") << 0xE1030100u << false << "PhaseSw" << 1 << none;
    QTest::newRow("-32 FF30") << 0xE305FF30u << true << "TBDimmerSw" << 1 << none;
    QTest::newRow("-32 1F00") << 0xE3071F00u << true << "TBTargetAsgn" << 1 << none;
    QTest::newRow("-32 CH1 stops") << 0xE3050000u << false << "TBDimmerSw" << 1 << none;
    QTest::newRow("-31 1000") << 0xE0051000u << true << "KeyUser" << 1 << none;
    QTest::newRow("-31 1051") << 0xE0051051u << true << "KeyUser" << 1 << none;
    QTest::newRow("-31 1052") << 0xE0051052u << false << "KeyUser" << 1 << none;
    QTest::newRow("-31 81") << 0xE0050051u << true << "KeyUser" << 1 << none;
    QTest::newRow("-31 82") << 0xE0050052u << false << "KeyUser" << 1 << none;
    QTest::newRow("-23 F017") << 0xAF02F017u << true << "KDID_AppTrueMute" << 1 << none;
    QTest::newRow("-23 F018") << 0xAF02F018u << false << "KDID_AppTrueMute" << 1 << none;
    QTest::newRow("-34 254") << 0xE42C00FEu << true << "AFVTriggerEmu" << 1 << none;
    QTest::newRow("-34 40") << 0xE42C0028u << false << "AFVTriggerEmu" << 1 << none;
    QTest::newRow("-12 DCA 8") << 0xE1D10607u << true << "FaderLvl" << 4 << none;
    QTest::newRow("-12 FX SEND") << 0xE1D10500u << false << "FaderLvl" << 4 << none;
    QTest::newRow("-35 FX RTN 4") << 0xE20A0203u << true << "SendLvlFXtoFX1" << 4 << none;

    // A first rule row hides the later rows of its DID.
    QTest::newRow("B271 FX SEND") << 0xB2710500u << false << "BulkPacket_BussFixed_Mix" << 88 << none;
    QTest::newRow("B271 MIX") << 0xB2710300u << true << "BulkPacket_BussFixed_Mix" << 88 << none;
    QTest::newRow("B290 F000") << 0xB290F000u << false << "BulkPacket_ChannelDCAAssign" << 32 << none;
    QTest::newRow("B2A0 DCA") << 0xB2A00600u << true << "BulkPacket_ChannelMuteGrpAssign" << 32 << none;

    // DID 0: the rows of the four-digit cells.
    QTest::newRow("DID 0 index 0") << 0x00000000u << true << "RDBITest" << 1 << none;
    QTest::newRow("DID 0 index 1") << 0x00000001u << true << "KeyNotify" << 1
                                   << QStringList{unmatch(1, 1), unmatch(1, 1), unmatch(1, 1), unmatch(1, 1)};
    QTest::newRow("DID 0 index 256") << 0x00000100u << false << "dummyForDidMissing" << 1
                                     << QStringList{unmatch(0x100, 1), unmatch(0x100, 1), unmatch(0x100, 1),
                                                    unmatch(0x100, 1), unmatch(0x100, 256), missing(0x100)};
}

void TstWvLoadSetting::lookup()
{
    QFETCH(uint, address);
    QFETCH(bool, valid);
    QFETCH(QString, symbol);
    QFETCH(int, size);
    QFETCH(QStringList, log);

    LogCapture capture;
    bool ok = !valid;
    const DidDictionaryRow row = m_dict->findDid(address, &ok);
    QCOMPARE(ok, valid);
    QCOMPARE(row.symbol, symbol);
    QCOMPARE(row.size, size);
    QCOMPARE(capture.take(), log);

    ok = !valid;
    const DidDictionaryRow walked = m_dict->findDidByWalk(address, &ok);
    QCOMPARE(ok, valid);
    QVERIFY(sameRow(row, walked));
    QCOMPARE(capture.take(), log);
}

void TstWvLoadSetting::indexMatchesWalk()
{
    const QList<int> indexes = {0, 1, 3, 4, 23, 24, 38, 39, 40, 47, 48, 81, 82, 254, 255, 256, 257, 258,
                                511, 512, 515, 516, 767, 768, 788, 789, 790, 1023, 1024, 1025, 1026,
                                1279, 1280, 1283, 1284, 1535, 1536, 1543, 1544, 1791, 1792, 1799, 1800,
                                2047, 2048, 2055, 2056, 3840, 0x0F00, 0x0F30, 0x0F31, 0x1000, 0x1051,
                                0x1052, 0x1F00, 0x8002, 0xF000, 0xF007, 0xF008, 0xF017, 0xF018, 0xF18C,
                                0xF18D, 0xF18E, 0xFF30, 0xFFFF};
    QSet<uint16_t> dids = {0x0001, 0x1234, 0x9F01, 0xEFFF, 0xFFFF};
    for (const DidDictionaryRow& r : m_dict->rows())
        dids.insert(r.did);

    LogCapture capture;
    int compared = 0;
    for (uint16_t did : std::as_const(dids)) {
        for (int index : indexes) {
            const uint32_t address = (uint32_t(did) << 16) | uint32_t(index);
            bool a = false, b = false;
            const DidDictionaryRow ra = m_dict->findDid(address, &a);
            const QStringList la = capture.take();
            const DidDictionaryRow rb = m_dict->findDidByWalk(address, &b);
            const QStringList lb = capture.take();
            if (a != b || !sameRow(ra, rb) || la != lb)
                QFAIL(qPrintable(QStringLiteral("differs at %1").arg(hex(address))));
            ++compared;
        }
    }
    QVERIFY(compared > 80000);
}

void TstWvLoadSetting::accessors()
{
    LogCapture capture;
    bool ok = false;
    QCOMPARE(m_dict->dataSize(0xB1D10200, &ok), 16);
    QVERIFY(ok);
    QCOMPARE(m_dict->dataSize(0xA1360000, &ok), 4976);
    QVERIFY(ok);
    QCOMPARE(m_dict->dataSize(0x12340000, &ok), 0);
    QVERIFY(!ok);
    QCOMPARE(m_dict->dataSize(0xE1D10500, &ok), 0); // rule row, index refused
    QVERIFY(!ok);

    QVERIFY(m_dict->isRangeValid(0xE1D10000, &ok));
    QVERIFY(ok);
    QVERIFY(!m_dict->isRangeValid(0xB1D10000, &ok));
    QVERIFY(ok);
    QVERIFY(!m_dict->isRangeValid(0x9FFF0100, &ok)); // the stand-by row has a range, but is a miss
    QVERIFY(!ok);

    bool hasRange = false;
    QCOMPARE(m_dict->minValue(0xE1550000, &hasRange), -180);
    QVERIFY(hasRange);
    QCOMPARE(m_dict->maxValue(0xE1550000, &hasRange), 180);
    QVERIFY(hasRange);
    QCOMPARE(m_dict->minValue(0xB1D10000, &hasRange), 0);
    QVERIFY(!hasRange);
    QCOMPARE(m_dict->maxValue(0xF7B70000, &hasRange), 1279375);
    QVERIFY(hasRange);
    QCOMPARE(m_dict->maxValue(0x9FFF0100, &hasRange), 0);
    QVERIFY(!hasRange);
    QCOMPARE(m_dict->minValue(0xE1D10500), 0);
}

void TstWvLoadSetting::valueCheck_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("log");

    const QString sig = QStringLiteral("bool WvLoadSetting::isValueValid(uint32_t, int) const");
    QTest::newRow("fader top") << 0xE1D10000u << 1023 << true << QStringList();
    QTest::newRow("fader over") << 0xE1D10000u << 1024 << false
                                << QStringList{sig + " 1024 0 1023 FaderLvl"};
    QTest::newRow("fader under") << 0xE1D10000u << -1 << false << QStringList{sig + " -1 0 1023 FaderLvl"};
    QTest::newRow("EQ gain low") << 0xE1550000u << -180 << true << QStringList();
    QTest::newRow("headroom") << 0xF0110000u << -129 << false
                              << QStringList{sig + " -129 -128 -9 MeterHeadroom"};
    QTest::newRow("no range") << 0xB1D10000u << -123456 << true << QStringList();
    QTest::newRow("trailing blank symbol") << 0xE4220000u << 256 << false
                                           << QStringList{sig + " 256 0 255 AFVPortNum "};
    QTest::newRow("rule refuses index") << 0xE1D10500u << 0 << false << QStringList();
    QTest::newRow("missing") << 0x12340000u << 0 << false << QStringList{missing(0x12340000)};
}

void TstWvLoadSetting::valueCheck()
{
    QFETCH(uint, address);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(QStringList, log);
    LogCapture capture;
    QCOMPARE(m_dict->isValueValid(address, value), accepted);
    QCOMPARE(capture.take(), log);
}

void TstWvLoadSetting::recordValue_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");

    // Size 1 signed: Image -100..100.
    QTest::newRow("size 1 signed") << 0xE1E20000u << QByteArray("\x9c", 1) << -100;
    // Size 1 without the mark: 0xFF stays 255.
    QTest::newRow("size 1 unsigned") << 0xE1160000u << QByteArray("\xff", 1) << 255;
    // Size 2 is never sign-extended.
    QTest::newRow("size 2") << 0xE1120000u << QByteArray("\xff\xff", 2) << 65535;
    // Size 4 is signed without the mark (EQ gain -180..180).
    QTest::newRow("size 4") << 0xE1550000u << QByteArray("\x4c\xff\xff\xff", 4) << -180;
    QTest::newRow("size 4 signed mark") << 0xF2540000u << QByteArray("\xfe\xff\xff\xff", 4) << -2;
    // Byte blocks have no number.
    QTest::newRow("block") << 0xE0100000u << QByteArray(128, '\x7f') << 0;
}

void TstWvLoadSetting::recordValue()
{
    QFETCH(uint, address);
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    bool ok = false;
    const DidDictionaryRow row = m_dict->findDid(address, &ok);
    QVERIFY(ok);
    QCOMPARE(row.size, bytes.size());

    int32_t got = 12345;
    QVERIFY(WvLoadSetting::recordValue(row, bytes.constData(), bytes.size(), &got));
    QCOMPARE(got, value);
    QVERIFY(!WvLoadSetting::recordValue(row, bytes.constData(), bytes.size() - 1, &got));
    if (row.size <= 4)
        QCOMPARE(WvLoadSetting::recordBytes(row, value), bytes);
    else
        QVERIFY(WvLoadSetting::recordBytes(row, value).isEmpty());
}

void TstWvLoadSetting::dumpRows()
{
    LogCapture capture;
    m_dict->dumpRows();
    QCOMPARE(capture.lines.size(), 1344);
    QCOMPARE(capture.lines.first(),
             QStringLiteral("Addr:00009fff Count:256 Symbol:dummyForDidMissing Size:1 Range Valid: 1 Min: 0 Max: 255"));
    QVERIFY(capture.lines.contains(
        QStringLiteral("Addr:0000e155 Count:-1 Symbol:EqGainLO Size:4 Range Valid: 1 Min: -180 Max: 180")));
}

void TstWvLoadSetting::processWide()
{
    QVERIFY(!g_loadsetting);
    {
        WvLoadSetting dict;
        setGlobalLoadSetting(&dict);
        QCOMPARE(g_loadsetting, &dict);
        QCOMPARE(g_loadsetting->dataSize(0xE1D10000), 4);
    }
    QVERIFY(!g_loadsetting);
}

void TstWvLoadSetting::unreadableTable()
{
    LogCapture capture;
    WvLoadSetting dict(QStringLiteral("/nonexistent/DID.csv"));
    QCOMPARE(capture.take(), QStringList{"Fail to config file open"});
    QVERIFY(dict.rows().isEmpty());

    bool ok = true;
    const DidDictionaryRow row = dict.findDid(0x9FFF0000, &ok);
    QVERIFY(!ok);
    QVERIFY(sameRow(row, DidDictionaryRow()));
    QCOMPARE(capture.take(), QStringList{missing(0x9FFF0000)});
    ok = true;
    QVERIFY(sameRow(dict.findDidByWalk(0x9FFF0000, &ok), DidDictionaryRow()));
    QVERIFY(!ok);
    QCOMPARE(dict.dataSize(0xE1D10000, &ok), 0);
    QVERIFY(!ok);
    QVERIFY(!dict.isValueValid(0xE1D10000, 0));
    bool hasRange = true;
    QCOMPARE(dict.maxValue(0xE1D10000, &hasRange), 0);
    QVERIFY(!hasRange);
    capture.take();

    dict.dumpRows();
    QCOMPARE(capture.take(), QStringList());
    dict.reload();
    QCOMPARE(capture.take(), QStringList{"Fail to config file open"});
    QVERIFY(dict.rows().isEmpty());
}

void TstWvLoadSetting::malformedCells()
{
    LogCapture capture;
    WvLoadSetting dict(QStringLiteral("/nonexistent/DID.csv"));
    capture.take();
    const QByteArray csv = kHeader
        + "1,9fff0000,256,standBy,1,0,255,,I,\r\n"
          "2,zz,x,NotHex,y,,,,I,\r\n"               // bad DID, counts, size
          "3,1e1d10000,5,TooWide,1,,,,I,\r\n"       // nine hex digits: beyond 32 bits
          "4,-e1d10000,5,Negative,1,,,,I,\r\n"
          "5,E1D1ABCD,+7,UpperCase,4,-2147483648,2147483647,,I,\r\n"
          "6,e1d20000,2147483648,Overflow,99999999999,1 ,2,,I,\r\n"
          "7,e1d30000,3,MaxOnly,1,,9,,I,\r\n"
          "8,e1d40000,3,Signed,1,-5,5,s,I,\r\n"
          "9,e1d50000,3,Ünïcode,1,,,,I,\r\n";
    dict.loadFromData(csv);
    QCOMPARE(capture.take(), QStringList());
    const QList<DidDictionaryRow>& r = dict.rows();
    QCOMPARE(r.size(), 9);

    QCOMPARE(r[1].did, uint16_t(0));
    QCOMPARE(r[1].counts, 0);
    QCOMPARE(r[1].size, 0);
    QCOMPARE(r[2].did, uint16_t(0));
    QCOMPARE(r[3].did, uint16_t(0));
    QCOMPARE(r[4].did, uint16_t(0xE1D1));
    QCOMPARE(r[4].counts, 7);
    QCOMPARE(r[4].min, INT32_MIN);
    QCOMPARE(r[4].max, INT32_MAX);
    QCOMPARE(r[5].counts, 0);
    QCOMPARE(r[5].size, 0);
    QVERIFY(r[5].rangeValid); // "1 " is not a number, yet the cell is not empty
    QCOMPARE(r[5].min, 0);
    QCOMPARE(r[5].max, 2);
    QVERIFY(!r[6].rangeValid);
    QCOMPARE(r[6].max, 0); // Max is not read without Min
    QVERIFY(r[7].isSigned);
    QCOMPARE(r[7].min, -5);
    QVERIFY(!r[6].isSigned);
    QCOMPARE(r[8].symbol, QStringLiteral("Ünïcode"));

    // A row with Counts 0 accepts nothing and hands on to the next row of its DID.
    bool ok = true;
    const DidDictionaryRow zero = dict.findDid(0xE1D20000, &ok);
    QVERIFY(!ok);
    QCOMPARE(zero.symbol, QStringLiteral("standBy"));
    QCOMPARE(capture.take(), (QStringList{unmatch(0xE1D20000, 0), missing(0xE1D20000)}));
    QCOMPARE(dict.findDid(0xE1D10006, &ok).symbol, QStringLiteral("UpperCase"));
    QVERIFY(ok);
    QVERIFY(dict.isValueValid(0xE1D10000, INT32_MIN));
}

void TstWvLoadSetting::shortAndOddLines()
{
    LogCapture capture;
    WvLoadSetting dict(QStringLiteral("/nonexistent/DID.csv"));
    capture.take();
    // LF-only ends, an empty line, short lines, a line with an extra field, no final newline.
    dict.loadFromData("ID,DID,Counts,Symbol,Size,Min,Max,Signed,Type,Comment\n"
                      "1,9fff0000,256,standBy,1,0,255,,I,\n"
                      "\n"
                      "2,e1d10000,1\n"
                      ",\n"
                      "3,e1d10000,4,Seven,1,0,9\n"
                      "4,e1d20000,4,Eight,1,0,9,\n"
                      "5,e1d30000,4,Eleven,1,0,9,,I,note,extra\n"
                      "6,e1d40000,4,Last,2,,,");
    QCOMPARE(dict.rows().size(), 4);
    QCOMPARE(capture.lines.size(), 3); // one line per skipped short line
    QCOMPARE(dict.rows()[1].symbol, QStringLiteral("Eight"));
    QVERIFY(!dict.rows()[1].isSigned);
    QCOMPARE(dict.rows()[2].symbol, QStringLiteral("Eleven"));
    QCOMPARE(dict.rows()[3].size, 2);
    capture.take();

    // A trailing CR must not turn an empty Signed cell into a mark.
    dict.loadFromData("ID,DID,Counts,Symbol,Size,Min,Max,Signed\r\n1,e1d10000,4,CrLf,1,0,9,\r\n");
    QCOMPARE(dict.rows().size(), 1);
    QVERIFY(!dict.rows()[0].isSigned);

    // Header only and empty input leave an empty dictionary.
    dict.loadFromData(kHeader);
    QVERIFY(dict.rows().isEmpty());
    dict.loadFromData(QByteArray());
    QVERIFY(dict.rows().isEmpty());
    bool ok = true;
    QVERIFY(sameRow(dict.findDid(0xE1D10000, &ok), DidDictionaryRow()));
    QVERIFY(!ok);
}

// The rows' symbols share one buffer: a copy must stay intact after the table is gone,
// and changing it must leave the table's rows alone.
void TstWvLoadSetting::symbolsOutliveTheTable()
{
    DidDictionaryRow kept;
    QString changed;
    {
        WvLoadSetting dict(QStringLiteral("/nonexistent/DID.csv"));
        QByteArray csv = kHeader;
        // Enough long symbols to fill more than one buffer.
        for (int i = 0; i < 200; ++i)
            csv += "1,e1d10000,4," + QByteArray(60, char('a' + i % 26)) + ",1,0,9,,I,\n";
        csv += "2,e1d20000,4,Äpfel,1,0,9,,I,\n3,e1d30000,4,Next,1,0,9,,I,\n";
        dict.loadFromData(csv);
        QCOMPARE(dict.rows().size(), 202);
        QCOMPARE(dict.rows()[199].symbol, QString(60, QLatin1Char('a' + 199 % 26)));
        kept = dict.rows()[200];
        changed = dict.rows()[200].symbol;
        changed += QStringLiteral("!");
        QCOMPARE(dict.rows()[200].symbol, QStringLiteral("Äpfel"));
        QCOMPARE(dict.rows()[201].symbol, QStringLiteral("Next"));
        QCOMPARE(QString::fromUtf16(dict.rows()[200].symbol.utf16()), QStringLiteral("Äpfel"));
    }
    QCOMPARE(kept.symbol, QStringLiteral("Äpfel"));
    QCOMPARE(changed, QStringLiteral("Äpfel!"));
}

void TstWvLoadSetting::codesBelowRulesArePassedOver()
{
    LogCapture capture;
    WvLoadSetting dict(QStringLiteral("/nonexistent/DID.csv"));
    dict.loadFromData(kHeader
                      + "1,9fff0000,256,standBy,1,0,255,,I,\r\n"
                        "2,12340000,-36,Skipped,4,,,,o,\r\n"
                        "3,12340000,-99,AlsoSkipped,4,,,,o,\r\n"
                        "4,12340000,2,Taken,1,,,,I,\r\n"
                        "5,12340000,-13,Rule,8,,,,o,\r\n");
    capture.take();
    bool ok = false;
    QCOMPARE(dict.findDid(0x12340001, &ok).symbol, QStringLiteral("Taken"));
    QVERIFY(ok);
    QCOMPARE(capture.take(), QStringList());
    QCOMPARE(dict.findDid(0x12340300, &ok).symbol, QStringLiteral("Rule"));
    QVERIFY(ok);
    QCOMPARE(capture.take(), QStringList{unmatch(0x12340300, 2)});
    QCOMPARE(dict.findDidByWalk(0x12340300, &ok).symbol, QStringLiteral("Rule"));
    QCOMPARE(capture.take(), QStringList{unmatch(0x12340300, 2)});
}

AURIVOX_TEST_MAIN(TstWvLoadSetting)
#include "tst_wvloadsetting.moc"
