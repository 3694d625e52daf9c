// Decoding of snapshot chunks: the dispatch table, the range readers with their
// recall-safe skips, the plain decoders and the destination rule.
#include <QFile>
#include <QThread>
#include <QtTest>

#include "data/wvdatamanager.h"
#include "deletemanager.h"
#include "did/kvdidbank.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"
#include "sysdata/kvparseriff.h"
#include "sysdata/riffdispatch.h"
#include "sysdata/rifflayout.h"

namespace {

// Lets a test mark modules and categories safe the way the recall preparation will.
class Reader : public KvParseRiff
{
public:
    using KvParseRiff::KvParseRiff;
    void setChSafe(int n, bool on) { m_chSafe[n] = on; }
    void setFxRtnSafe(int n, bool on) { m_fxRtnSafe[n] = on; }
    void setCategory(int k, bool on) { m_paramSafe[k] = on; }
    void clearSafe()
    {
        std::fill(std::begin(m_chSafe), std::end(m_chSafe), false);
        std::fill(std::begin(m_fxRtnSafe), std::end(m_fxRtnSafe), false);
        std::fill(std::begin(m_paramSafe), std::end(m_paramSafe), false);
    }
};

quint32 A(int did, int index)
{
    return quint32(did) << 16 | quint16(index);
}

} // namespace

class TestRiffDecode : public QObject
{
    Q_OBJECT
    WvDataManager* manager = nullptr;
    Reader* reader = nullptr;

    int param(int chid, int did) const { return manager->moduleByChid(chid)->param(did); }
    qint32 bank(int did, int index) const
    {
        qint32 v = -12345;
        g_didbank->value(A(did, index), v);
        return v;
    }
    // Puts a known value everywhere a chunk could write, so untouched entries show.
    void preset(int did, const QList<int>& chids, int value)
    {
        for (int chid : chids)
            reader->setDest32(did, quint16(chid), value);
    }
    static QList<int> span(int first, int count)
    {
        QList<int> out;
        for (int i = 0; i < count; ++i)
            out.append(first + i);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        manager = new WvDataManager(2, nullptr);
        reader = new Reader(manager, nullptr);
        QVERIFY(g_didbank);
    }
    void cleanupTestCase()
    {
        delete reader;
        deleteManager(manager);
    }
    void init() { reader->clearSafe(); }

    void tableIsOrdered()
    {
        int count = 0;
        const RiffDispatch::Row* rows = RiffDispatch::rows(&count);
        for (int i = 0; i < count; ++i) {
            QVERIFY(rows[i].first <= rows[i].last);
            if (i > 0)
                QVERIFY2(rows[i - 1].last < rows[i].first, qPrintable(QString::number(rows[i].first, 16)));
        }
    }

    // The generated snapshot template holds every table row flagged for snapshots;
    // the groups below have no decoder yet and only log (E10C is one by design).
    // Any other chunk without a row is a gap in the dispatch table.
    void snapshotChunksWithoutARow()
    {
        QFile f(":/remoteresources/preset_library/snapshot/preset/XA16/P001_00_Initial Data.snp7");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray image = f.readAll();
        QStringList missing;
        RiffLayout::Chunk c;
        for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(image, pos, c);
             pos = RiffLayout::nextChunk(pos, c.length)) {
            if (c.tag != "MDLN" && !RiffDispatch::rowOf(RiffLayout::tagGroup(c.tag)))
                missing.append(QString::fromLatin1(c.tag));
        }
        QCOMPARE(missing.join(' '),
                 QStringLiteral("E10C E10D E166 E189 E18A E2D5 E2D8 E2D9 E2E4 E2F7 E2F8 E2F9 E301 E305 E306 "
                                "E307 E308 E309 E30A E30B E30C E30D E328 E329 E32A E32C E32F E333 E334 E335 "
                                "E336 E343 E380 E381 E382 E383 E384 E388 E389 E38A E38B E38C E38E E38F E400 "
                                "E401 E402 E403 E404 E42A F110 F103 F104 F107"));
    }

    void onlyBitOfChannel13()
    {
        preset(0xE106, span(0, 48), 1);
        reader->makeDidParameter(0xE106, QByteArray::fromHex("002000000000"));
        for (int chid = 0; chid < 48; ++chid)
            QCOMPARE(param(chid, 0xE106), chid == 13 ? 1 : 0);
        QCOMPARE(bank(0xE106, 13), 1);
        QCOMPARE(bank(0xE106, 12), 0);
    }

    void safeChannelKeepsItsValueAndPlace()
    {
        preset(0xE104, span(0, 4), 99);
        reader->setChSafe(3, true);
        QByteArray payload;
        for (int i = 0; i < 50; ++i)
            payload.append(char(i + 10));
        reader->makeDidParameter(0xE104, payload);
        QCOMPARE(param(3, 0xE104), 99);
        QCOMPARE(param(4, 0xE104), 14);
        QCOMPARE(param(2, 0xE104), 12);
        QCOMPARE(param(256, 0xE104), 58); // stereo inputs after all 48 channels
        QCOMPARE(param(257, 0xE104), 59);
    }

    void pairsLayout()
    {
        preset(0xE109, span(0, 48) + span(256, 2), 0);
        // bit 47 = byte 5 bit 7, bit 48 = byte 6 bit 0
        reader->makeDidParameter(0xE109, QByteArray::fromHex("00000000008001"));
        QCOMPARE(param(256, 0xE109), 1);
        QCOMPARE(param(257, 0xE109), 1);
        QCOMPARE(param(46, 0xE109), 0);
    }

    void fxSendBitsFollowTheirFxReturnSafe()
    {
        preset(0xE1E1, span(1280, 4), 0);
        reader->setFxRtnSafe(1, true);
        // bits 21-24: byte 2 bits 5-7 and byte 3 bit 0
        reader->makeDidParameter(0xE1E1, QByteArray::fromHex("0000E001"));
        // the data manager takes pan links, so the bank shows what was applied
        QCOMPARE(bank(0xE1E1, 1280), 1);
        QCOMPARE(bank(0xE1E1, 1281), 0);
        QCOMPARE(bank(0xE1E1, 1282), 1);
        QCOMPARE(bank(0xE1E1, 1283), 1);
        QCOMPARE(bank(0xE1E1, 788), 0);
    }

    void dcaFadersStayWithTheLayerCategory()
    {
        preset(0xE1D1, span(1536, 8), 5);
        preset(0xE1D1, span(0, 1), 5);
        reader->setCategory(RiffDispatch::kDcaMuteLayer, true);
        QByteArray payload;
        for (int i = 0; i < 85; ++i)
            payload.append(char(i)).append('\0');
        reader->makeDidParameter(0xE1D1, payload);
        QCOMPARE(param(0, 0xE1D1), 0);
        QCOMPARE(param(1024, 0xE1D1), 76); // CH 48, ST IN 2, FX RTN 4, MIX 22, then main
        for (int chid = 1536; chid < 1544; ++chid)
            QCOMPARE(param(chid, 0xE1D1), 5);
        // with the category off the DCAs follow main
        reader->setCategory(RiffDispatch::kDcaMuteLayer, false);
        reader->makeDidParameter(0xE1D1, payload);
        QCOMPARE(param(1536, 0xE1D1), 77);
        QCOMPARE(param(1543, 0xE1D1), 84);
    }

    void signsAndWidths_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("signed image") << 0xE1E2 << QByteArray::fromHex("9C") << 0 << -100;
        QTest::newRow("unsigned pan") << 0xE1E0 << QByteArray::fromHex("C8") << 0 << 200;
        QTest::newRow("16-bit fader") << 0xE1D1 << QByteArray::fromHex("FFFF") << 0 << -1;
        QTest::newRow("32-bit delay") << 0xE1C0 << QByteArray::fromHex("A0860100") << 0 << 100000;
        QTest::newRow("channel 40 ends in no module") << 0xE104 << QByteArray(40, '\0') + char(7) << 40 << 7;
    }
    void signsAndWidths()
    {
        QFETCH(int, group);
        QFETCH(QByteArray, payload);
        QFETCH(int, index);
        QFETCH(int, value);
        reader->makeDidParameter(group, payload);
        QCOMPARE(param(index, group), value);
    }

    void plainValues()
    {
        reader->makeDidParameter(0xF209, QByteArray::fromHex("0002"));
        QCOMPARE(bank(0xF209, 0), 512);
        reader->makeDidParameter(0xF23B, QByteArray::fromHex("07000000"));
        QCOMPARE(reader->fileDataVersion(), 7);
    }

    void shortPayloadAppliesWhatItHolds()
    {
        preset(0xE105, span(0, 12), 3);
        reader->makeDidParameter(0xE105, QByteArray(10, char(9)));
        QCOMPARE(param(9, 0xE105), 9);
        QCOMPARE(param(10, 0xE105), 3);
        preset(0xE112, span(0, 3), 3);
        reader->makeDidParameter(0xE112, QByteArray::fromHex("010002")); // one whole entry
        QCOMPARE(param(0, 0xE112), 1);
        QCOMPARE(param(1, 0xE112), 3);
    }

    void groupWithoutRowOnlyLogs()
    {
        QTest::ignoreMessage(QtDebugMsg, "makeDidParameter did e10c 未実装");
        reader->makeDidParameter(0xE10C, QByteArray(4, '\1'));
    }

    void everyCategoryOnStillAppliesNone()
    {
        for (int k = 0; k < KvParseRiff::kParamSafeCount; ++k)
            reader->setCategory(k, true);
        preset(0xE104, span(0, 1), 11);
        reader->makeDidParameter(0xE104, QByteArray(50, char(1)));
        QCOMPARE(param(0, 0xE104), 11);
        reader->makeDidParameter(0xF209, QByteArray::fromHex("0300"));
        QCOMPARE(bank(0xF209, 0), 3);
        reader->makeDidParameter(0xF2D0, QByteArray::fromHex("01"));
        QCOMPARE(bank(0xF2D0, 0), 1);
    }

    // Every row's decoder on every length up to its template chunk and beyond,
    // with random bytes: nothing is read past the payload (run under the sanitizer).
    void everyRowOnShortAndRandomPayloads()
    {
        int count = 0;
        const RiffDispatch::Row* rows = RiffDispatch::rows(&count);
        quint32 seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int i = 0; i < count; ++i) {
            for (int group = rows[i].first; group <= rows[i].last; ++group) {
                for (int length : {0, 1, 2, 3, 7, 31, 96, 300}) {
                    QByteArray payload(length, '\0');
                    for (char& c : payload)
                        c = char(next() >> 16);
                    // exact size, so a sanitizer sees any read past the end
                    QByteArray exact(payload.constData(), payload.size());
                    reader->makeDidParameter(group, exact);
                }
            }
        }
    }

    void categoriesComeFromTheSnapshotManager()
    {
        WvSettings* settings = manager->settingsObject();
        QVERIFY(settings);
        settings->setParameterSafe(4, 1);
        reader->loadParameterSafe();
        QVERIFY(reader->parameterSafe(4));
        QVERIFY(!reader->parameterSafe(5));
        settings->setParameterSafe(4, 0);
        reader->loadParameterSafe();
        QVERIFY(!reader->parameterSafe(4));
    }
};

QTEST_MAIN(TestRiffDecode)
#include "tst_riffdecode.moc"
