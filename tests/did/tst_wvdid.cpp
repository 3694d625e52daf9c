#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "logcapture.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QtTest>

namespace {

using Lookup = WvDid::DID (*)(int);

struct TableRef
{
    const char* name;
    const QList<int>* table;
};

// The forty tables, in their order of declaration.
const TableRef kTables[] = {
    {"sendLevelDids", &WvDid::sendLevelDids},
    {"sendPanDids", &WvDid::sendPanDids},
    {"sendPreDids", &WvDid::sendPreDids},
    {"sendSwDids", &WvDid::sendSwDids},
    {"dcaAssignDids", &WvDid::dcaAssignDids},
    {"muteGrpAssignDids", &WvDid::muteGrpAssignDids},
    {"geqMixDids", &WvDid::geqMixDids},
    {"dyn1ParamDids", &WvDid::dyn1ParamDids},
    {"dyn1ParamV220Dids", &WvDid::dyn1ParamV220Dids},
    {"dyn2ParamDids", &WvDid::dyn2ParamDids},
    {"dyn2ParamV103Dids", &WvDid::dyn2ParamV103Dids},
    {"eqParamDids", &WvDid::eqParamDids},
    {"fxParamDids", &WvDid::fxParamDids},
    {"afvParamDids", &WvDid::afvParamDids},
    {"libraryGateDids", &WvDid::libraryGateDids},
    {"libraryExpanderDids", &WvDid::libraryExpanderDids},
    {"libraryDeesserDids", &WvDid::libraryDeesserDids},
    {"libraryEqDids", &WvDid::libraryEqDids},
    {"libraryCompDids", &WvDid::libraryCompDids},
    {"libraryDuckerDids", &WvDid::libraryDuckerDids},
    {"libraryFxDids", &WvDid::libraryFxDids},
    {"moduleLibGateDids", &WvDid::moduleLibGateDids},
    {"moduleLibGateV220Dids", &WvDid::moduleLibGateV220Dids},
    {"moduleLibExpanderDids", &WvDid::moduleLibExpanderDids},
    {"moduleLibExpanderV220Dids", &WvDid::moduleLibExpanderV220Dids},
    {"moduleLibDeesserDids", &WvDid::moduleLibDeesserDids},
    {"moduleLibDeesserV220Dids", &WvDid::moduleLibDeesserV220Dids},
    {"moduleLibEqDids", &WvDid::moduleLibEqDids},
    {"moduleLibGeqDids", &WvDid::moduleLibGeqDids},
    {"moduleLibCompDids", &WvDid::moduleLibCompDids},
    {"moduleLibDuckerDids", &WvDid::moduleLibDuckerDids},
    {"moduleLibInputDids", &WvDid::moduleLibInputDids},
    {"moduleLibInputV103Dids", &WvDid::moduleLibInputV103Dids},
    {"moduleLibInputV160Dids", &WvDid::moduleLibInputV160Dids},
    {"moduleLibInputV220Dids", &WvDid::moduleLibInputV220Dids},
    {"moduleLibFxDids", &WvDid::moduleLibFxDids},
    {"moduleLibFxV160Dids", &WvDid::moduleLibFxV160Dids},
    {"moduleLibOutputDids", &WvDid::moduleLibOutputDids},
    {"moduleLibOutputV103Dids", &WvDid::moduleLibOutputV103Dids},
    {"moduleLibOutputV160Dids", &WvDid::moduleLibOutputV160Dids},
};

QList<int> span(int first, int last)
{
    QList<int> out;
    for (int d = first; d <= last; ++d)
        out << d;
    return out;
}

const QList<int>* tableNamed(const QByteArray& name)
{
    for (const TableRef& t : kTables) {
        if (name == t.name)
            return t.table;
    }
    return nullptr;
}

} // namespace

class TstWvDid : public QObject
{
    Q_OBJECT

private slots:
    void enumKeys();
    void enumAgainstDictionary();
    void indicatorState();

    void tables_data();
    void tables();
    void tableEntriesAreNamedDids();

    void lookups_data();
    void lookups();
    void invalidIndex_data();
    void invalidIndex();
    void sendPanMixIndex();
    void fxReturnSendDid_data();
    void fxReturnSendDid();

    void qmlType();
};

void TstWvDid::enumKeys()
{
    const QMetaEnum e = QMetaEnum::fromType<WvDid::DID>();
    QCOMPARE(e.keyCount(), 1368);
    QSet<int> values;
    for (int k = 0; k < e.keyCount(); ++k) {
        values.insert(e.value(k));
        const QByteArray key(e.key(k));
        QVERIFY2(key.startsWith("KDID_") || key == "K_DID_AppEndmark", key.constData());
    }
    QCOMPARE(values.size(), 1342);
    QCOMPARE(int(WvDid::KDID_FaderLvl), 0xE1D1);
    QCOMPARE(int(WvDid::KDID_Invalid), 0xFFFF);
    QCOMPARE(int(WvDid::K_DID_AppEndmark), 0xAFFF);
    QCOMPARE(int(WvDid::KDID_2xFsMadiOutputFrame), 0xF322);
    QCOMPARE(int(WvDid::KDID_FaderMCU2Version), 0xF244);
    QCOMPARE(int(WvDid::KDID_AppResultOneQL16N2), 0xA007);
    QCOMPARE(int(WvDid::KDID_AppEmberQL16GainValueAdjCh16), 0xA21F);
    QCOMPARE(int(WvDid::KDID_OnlyEmberSendLvl21), int(WvDid::KDID_UserKeyAsignGui));
    QCOMPARE(int(WvDid::KDID_BulkPacket_DCA1_DCA), 0xB290);
    QCOMPARE(int(WvDid::KDID_GEQBand31), 0x901E);
    QCOMPARE(int(WvDid::KDID_ExDanteGPIOOut08TriggerType), 0xF46F);
}

void TstWvDid::enumAgainstDictionary()
{
    // 74 keys name a value that the dictionary has no row for (or keeps under DID 0).
    LogCapture quiet;
    WvLoadSetting dict;
    QSet<int> tableDids;
    for (const DidDictionaryRow& r : dict.rows())
        tableDids.insert(r.did);
    const QMetaEnum e = QMetaEnum::fromType<WvDid::DID>();
    QStringList withoutRow;
    for (int k = 0; k < e.keyCount(); ++k) {
        if (e.value(k) == 0 || !tableDids.contains(e.value(k)))
            withoutRow << QString::fromLatin1(e.key(k));
    }
    QCOMPARE(withoutRow.size(), 74);
    QVERIFY(withoutRow.contains(QStringLiteral("KDID_SN")));
    QVERIFY(withoutRow.contains(QStringLiteral("KDID_PreAmpGainR")));
    QVERIFY(!withoutRow.contains(QStringLiteral("KDID_PhaseSw2")));
}

void TstWvDid::indicatorState()
{
    QCOMPARE(int(WvDid::IndicatorOff), 0);
    QCOMPARE(int(WvDid::IndicatorOn), 1);
    QCOMPARE(int(WvDid::IndicatorBlink), 2);
    QCOMPARE(int(WvDid::IndicatorOnByDca), 2);
    QCOMPARE(int(WvDid::IndicatorOnByMuteGroup), 3);
}

void TstWvDid::tables_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("head");
    QTest::addColumn<QList<int>>("tail");

    auto row = [](const char* name, int entries, QList<int> head, QList<int> tail) {
        QTest::newRow(name) << QByteArray(name) << entries << head << tail;
    };
    row("sendLevelDids", 26, {0xE1F0}, {0xE209});
    row("sendPanDids", 25, {0xE210}, {0xE228});
    row("sendPreDids", 26, {0xE230}, {0xE249});
    row("sendSwDids", 26, {0xE250}, {0xE269});
    row("dcaAssignDids", 8, {0xE290}, {0xE297});
    row("muteGrpAssignDids", 8, {0xE2A0}, {0xE2A7});
    row("geqMixDids", 22, {0xE170}, {0xE185});
    row("dyn1ParamDids", 17, {0xE110, 0xE112, 0xE111, 0xE120}, {0xE143});
    row("dyn1ParamV220Dids", 21, {0xE110, 0xE112, 0xE111}, {0xE143, 0xE113, 0xE114, 0xE115, 0xE116});
    row("dyn2ParamDids", 17, {0xE190, 0xE192, 0xE191, 0xE1A0}, {0xE1B2, 0xE193, 0xE194, 0xE195, 0xE196});
    row("dyn2ParamV103Dids", 18, {0xE190, 0xE192, 0xE191}, {0xE1B2, 0xE1B3, 0xE193, 0xE194, 0xE195, 0xE196});
    row("eqParamDids", 22, {0xE150}, {0xE165});
    row("fxParamDids", 14, {0xE2B0, 0xE2B1}, {0xE2C6, 0xE2C7, 0xE2B6});
    row("afvParamDids", 9, {0xE421}, {0xE429});
    row("libraryGateDids", 6, {0xE111, 0xE120}, {0xE124});
    row("libraryExpanderDids", 6, {0xE111, 0xE130}, {0xE134});
    row("libraryDeesserDids", 6, {0xE111, 0xE140}, {0xE143, 0});
    row("libraryEqDids", 18, {0xE151}, {0xE161, 0xE164});
    row("libraryCompDids", 8, {0xE191, 0xE1A0}, {0xE1A6});
    row("libraryDuckerDids", 8, {0xE191, 0xE1B0}, {0xE1B3, 0, 0, 0});
    row("libraryFxDids", 12, {0xE2B0, 0xE2B2}, {0xE2C7});
    row("moduleLibGateDids", 7, {0xE110, 0xE111, 0xE120}, {0xE124});
    row("moduleLibGateV220Dids", 12, {0xE110, 0xE111, 0xE120}, {0xE124, 0xE112, 0xE113, 0xE114, 0xE115, 0xE116});
    row("moduleLibExpanderDids", 7, {0xE110, 0xE111, 0xE130}, {0xE134});
    row("moduleLibExpanderV220Dids", 12, {0xE110, 0xE111, 0xE130}, QList<int>{0xE134} + span(0xE112, 0xE116));
    row("moduleLibDeesserDids", 7, {0xE110, 0xE111, 0xE140}, {0xE143, 0});
    row("moduleLibDeesserV220Dids", 12, {0xE110, 0xE111, 0xE140}, QList<int>{0xE143, 0} + span(0xE112, 0xE116));
    row("moduleLibEqDids", 21, {0xE150}, {0xE161, 0xE164, 0xE105, 0xE106});
    row("moduleLibGeqDids", 32, {0xE187, 0x9000, 0x9001}, {0x901E});
    row("moduleLibCompDids", 14, {0xE190, 0xE191, 0xE1A0}, QList<int>{0xE1A6} + span(0xE192, 0xE196));
    row("moduleLibDuckerDids", 14, {0xE190, 0xE191, 0xE1B0}, QList<int>{0xE1B3, 0, 0, 0} + span(0xE192, 0xE196));
    // Whole modules: 6 leading values, the DCA and mute-group assigns, then F234 and the
    // name twice.
    const QList<int> inHead = {0xE2E0, 0xE2E2, 0xE1C0, 0xE1C1, 0xE1D1, 0xE1D2, 0xE290};
    row("moduleLibInputDids", 191, inHead, {0xE269, 0xE143});
    row("moduleLibInputV103Dids", 192, inHead, {0xE269, 0xE143});
    row("moduleLibInputV160Dids", 204, inHead, QList<int>{0xE143} + span(0xE421, 0xE429) + span(0xE357, 0xE359));
    row("moduleLibInputV220Dids", 209, inHead, {0xE359, 0xE112, 0xE113, 0xE114, 0xE115, 0xE116});
    row("moduleLibFxDids", 146, {0xE1D1, 0xE1D2, 0xE290}, QList<int>{0xE265, 0xE2B0} + span(0xE2B2, 0xE2B4) + span(0xE2C0, 0xE2C7));
    row("moduleLibFxV160Dids", 155, {0xE1D1, 0xE1D2, 0xE290}, QList<int>{0xE2C7} + span(0xE421, 0xE429));
    const QList<int> outTail = {0x901E, 0xE1E0, 0xE280, 0xE1C0, 0xE1C1};
    row("moduleLibOutputDids", 176, {0xE280, 0xE1D1, 0xE1D2, 0xE290}, outTail);
    row("moduleLibOutputV103Dids", 177, {0xE280, 0xE1D1, 0xE1D2, 0xE290}, outTail);
    row("moduleLibOutputV160Dids", 186, {0xE280, 0xE1D1, 0xE1D2, 0xE290}, QList<int>{0xE1C1} + span(0xE421, 0xE429));
}

void TstWvDid::tables()
{
    QFETCH(QByteArray, name);
    QFETCH(int, entries);
    QFETCH(QList<int>, head);
    QFETCH(QList<int>, tail);

    const QList<int>* table = tableNamed(name);
    QVERIFY(table);
    QCOMPARE(table->size(), entries);
    QCOMPARE(table->mid(0, head.size()), head);
    QCOMPARE(table->mid(table->size() - tail.size()), tail);
}

void TstWvDid::tableEntriesAreNamedDids()
{
    QCOMPARE(int(std::size(kTables)), 40);
    const QMetaEnum e = QMetaEnum::fromType<WvDid::DID>();
    LogCapture quiet;
    WvLoadSetting dict;
    QSet<int> tableDids;
    for (const DidDictionaryRow& r : dict.rows())
        tableDids.insert(r.did);
    for (const TableRef& t : kTables) {
        for (int did : *t.table) {
            if (did == 0)
                continue;
            QVERIFY2(e.valueToKey(did), t.name);
            QVERIFY2(tableDids.contains(did), t.name);
        }
    }
    // The module blocks carry the channel name twice, right after the recall-safe status.
    const int safe = int(WvDid::moduleLibInputDids.indexOf(0xF234));
    QCOMPARE(safe, 22);
    QCOMPARE(WvDid::moduleLibInputDids.mid(safe, 5), (QList<int>{0xF234, 0xE2F0, 0xE2F0, 0xE2F1, 0xE2F2}));
}

void TstWvDid::lookups_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("did");
    QTest::newRow("level mix 1") << 0 << 0 << 0xE1F0;
    QTest::newRow("level FX 1") << 0 << 22 << 0xE206;
    QTest::newRow("level FX 4") << 0 << 25 << 0xE209;
    QTest::newRow("pan 1/2") << 1 << 0 << 0xE210;
    QTest::newRow("pan FX 4") << 1 << 24 << 0xE228;
    QTest::newRow("pre FX 4") << 2 << 25 << 0xE249;
    QTest::newRow("on FX 1") << 3 << 22 << 0xE266;
    QTest::newRow("GEQ mix 22") << 4 << 21 << 0xE185;
    QTest::newRow("DCA 8") << 5 << 7 << 0xE297;
}

static WvDid::DID callLookup(int which, int index)
{
    WvDid did;
    switch (which) {
    case 0: return WvDid::sendLevelCh(index);
    case 1: return WvDid::sendPanMixCh(index);
    case 2: return WvDid::sendPreMixCh(index);
    case 3: return WvDid::sendSwMixCh(index);
    case 4: return did.gEQMix(index);
    default: return WvDid::dcaAssign(index);
    }
}

void TstWvDid::lookups()
{
    QFETCH(int, which);
    QFETCH(int, index);
    QFETCH(int, did);
    LogCapture capture;
    QCOMPARE(int(callLookup(which, index)), did);
    QCOMPARE(capture.lines, QStringList());
}

void TstWvDid::invalidIndex_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("signature");
    QTest::newRow("level 26") << 0 << 26 << "static WvDid::DID WvDid::sendLevelCh(int)";
    QTest::newRow("level -1") << 0 << -1 << "static WvDid::DID WvDid::sendLevelCh(int)";
    QTest::newRow("pan 25") << 1 << 25 << "static WvDid::DID WvDid::sendPanMixCh(int)";
    QTest::newRow("pre 26") << 2 << 26 << "static WvDid::DID WvDid::sendPreMixCh(int)";
    QTest::newRow("on 26") << 3 << 26 << "static WvDid::DID WvDid::sendSwMixCh(int)";
    QTest::newRow("GEQ 22") << 4 << 22 << "WvDid::DID WvDid::gEQMix(int) const";
    QTest::newRow("DCA -1") << 5 << -1 << "static WvDid::DID WvDid::dcaAssign(int)";
    QTest::newRow("DCA 8") << 5 << 8 << "static WvDid::DID WvDid::dcaAssign(int)";
}

void TstWvDid::invalidIndex()
{
    QFETCH(int, which);
    QFETCH(int, index);
    QFETCH(QString, signature);
    LogCapture capture;
    QCOMPARE(callLookup(which, index), WvDid::KDID_Invalid);
    QCOMPARE(capture.lines.size(), 1);
    const QString line = capture.lines.first();
    QVERIFY2(line.contains(signature), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("Index invalid")), qPrintable(line));
    QVERIFY2(line.contains(QString::number(index)), qPrintable(line));
}

void TstWvDid::sendPanMixIndex()
{
    LogCapture capture;
    QCOMPARE(WvDid::sendPanMixIndex(WvDid::KDID_SendPanMix0102), 0);
    QCOMPARE(WvDid::sendPanMixIndex(WvDid::KDID_SendPanFX4), 24);
    QCOMPARE(WvDid::sendPanMixIndex(WvDid::KDID_FaderLvl), -1);
    QCOMPARE(WvDid::geq(), WvDid::geqMixDids);
    QCOMPARE(capture.lines, QStringList());
}

void TstWvDid::fxReturnSendDid_data()
{
    QTest::addColumn<int>("did");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("result");
    QTest::newRow("level FX 1, FX RTN 1") << 0xE206 << 512 << 0xE20A;
    QTest::newRow("level FX 4, FX RTN 4") << 0xE209 << 515 << 0xE20D;
    QTest::newRow("pre FX 1") << 0xE246 << 513 << 0xE24A;
    QTest::newRow("on FX 4") << 0xE269 << 514 << 0xE26D;
    QTest::newRow("level FX 1, CH 1") << 0xE206 << 0 << 0xE206;
    QTest::newRow("level FX 1, MIX 1") << 0xE206 << 768 << 0xE206;
    QTest::newRow("level FX 1, no channel") << 0xE206 << 65535 << 0xE206;
    QTest::newRow("level mix 22, FX RTN") << 0xE205 << 512 << 0xE205;
    QTest::newRow("already FX to FX") << 0xE20A << 512 << 0xE20A;
    QTest::newRow("pan FX 1") << 0xE225 << 512 << 0xE225;
}

void TstWvDid::fxReturnSendDid()
{
    QFETCH(int, did);
    QFETCH(int, channel);
    QFETCH(int, result);
    QCOMPARE(int(WvDid::fxReturnSendDid(uint16_t(did), channel)), result);
}

void TstWvDid::qmlType()
{
    // Every construction registers again with the same result.
    WvDid first;
    WvDid second;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("did"), &first);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport WvDid 1.0\nQtObject {\n"
                      "  property int fader: DID.KDID_FaderLvl\n"
                      "  property int blink: DID.IndicatorOnByMuteGroup\n"
                      "  property int send: did.sendLevelCh(22)\n"
                      "  property int geqCount: did.geq().length\n}\n",
                      QUrl());
    QScopedPointer<QObject> obj(component.create());
    QVERIFY2(obj, qPrintable(component.errorString()));
    QCOMPARE(obj->property("fader").toInt(), 0xE1D1);
    QCOMPARE(obj->property("blink").toInt(), 3);
    QCOMPARE(obj->property("send").toInt(), 0xE206);
    QCOMPARE(obj->property("geqCount").toInt(), 22);
    QCOMPARE(QMetaType::fromName("WvDid::DID"), QMetaType::fromType<WvDid::DID>());

    // Screens may also instantiate the type; each instance registers once more.
    QQmlComponent element(&engine);
    element.setData("import QtQml 2.15\nimport WvDid 1.0\nQtObject {\n"
                    "  property DID inner: DID {}\n"
                    "  property int pan: inner.sendPanMixCh(0)\n}\n",
                    QUrl());
    QScopedPointer<QObject> holder(element.create());
    QVERIFY2(holder, qPrintable(element.errorString()));
    QCOMPARE(holder->property("pan").toInt(), 0xE210);
}

AURIVOX_TEST_MAIN(TstWvDid)
#include "tst_wvdid.moc"
