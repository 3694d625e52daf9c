// The level library of the fader and send displays, loaded from the resources
// the way the screens import it. Expected texts are worked out from the level
// scale by hand, never read from the generated tables.
#include "qmlwarningguard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {
const QString kOff = QStringLiteral("-\u221e");

const char* const kHost = R"(
import QtQml
import "qrc:/qml/wvutils.js" as U
QtObject {
    property QtObject manager: QtObject {
        property QtObject linkTable: QtObject { property int mixer1: 1; property int mixer22: 2 }
        property QtObject channelName: QtObject {
            property string mixer3: "Vox"
            property string mixer22: "Mon"
            property string fx2: "Rev"
        }
        property QtObject sendsSelected: QtObject {
            property bool mix5Selected: true
            property bool fx4Selected: true
        }
    }
    property QtObject module: QtObject {
        property int sendLvl01: 100
        property int sendLvl22: 816
        property int sendLvlFx1: 1023
    }
    // A binding that must follow the picked member's change signal.
    property var boundName: U.findName(manager, 2)
    function run(name, args) { return U[name].apply(null, args) }
    function pick(name, index) {
        return U[name](name === "sendLevelFromModule" ? module : manager, index)
    }
}
)";
} // namespace

class TstWvUtils : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    QObject* m_host = nullptr;

    QVariant run(const char* function, const QVariantList& args)
    {
        QVariant result;
        QMetaObject::invokeMethod(m_host, "run", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, QString::fromLatin1(function)), Q_ARG(QVariant, args));
        return result;
    }

private slots:
    void initTestCase()
    {
        QQmlComponent component(&m_engine);
        component.setData(kHost, QUrl(QStringLiteral("qrc:/test/host.qml")));
        m_host = component.create();
        QVERIFY2(m_host, qPrintable(component.errorString()));
    }
    void cleanupTestCase() { delete m_host; }

    void levelLabel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        const struct { int index; const char* text; } rows[] = {
            {0, nullptr}, {10, nullptr}, {11, "-120"}, {13, "-118"}, {27, "-100"}, {28, "-98.8"},
            {30, "-96.3"}, {51, "-70.0"}, {52, "-69.6"}, {107, "-50.0"}, {110, "-49.7"}, {111, "-49.6"},
            {112, "-49.6"}, {113, "-49.5"}, {467, "-20.0"}, {614, "-10.1"}, {615, "-10.0"},
            {616, "-9.95"}, {814, "-0.05"}, {815, "0.00"}, {816, "0.00"}, {817, "0.00"},
            {818, "+0.05"}, {917, "+5.00"}, {1016, "+9.95"}, {1017, "+10.0"}, {1020, "+10.0"},
            {1023, "+10.0"}, {-1, ""},
        };
        for (const auto& r : rows)
            QTest::addRow("%d", r.index) << r.index << (r.text ? QString::fromUtf8(r.text) : kOff);
    }
    void levelLabel()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(run("levelLabel", {index}).toString(), text);
    }

    void levelLabelAboveTheScaleIsLoggedAndShownAsTheTop()
    {
        QTest::ignoreMessage(QtDebugMsg, "levelLabel: 1024");
        QCOMPARE(run("levelLabel", {1024}).toString(), QStringLiteral("+10.0"));
    }

    // Below one displayed step per index the text repeats: 108 indexes between
    // -50 and -10 dB, 817 after 816, and 1018-1023.
    void repeatedTexts()
    {
        int repeats = 0;
        for (int i = 12; i <= 1023; ++i)
            repeats += run("levelLabel", {i}) == run("levelLabel", {i - 1});
        QCOMPARE(repeats, 116);
    }

    void numbersMatchTheTexts()
    {
        QCOMPARE(run("levelFloat", {5}).toString(), kOff);
        QCOMPARE(run("levelFloat", {28}).toDouble(), -98.8);
        QCOMPARE(run("levelFloat", {816}).toDouble(), 0.0);
        QCOMPARE(run("sendLevelInParcent", {10}).toDouble(), 0.0);
        QCOMPARE(run("sendLevelInParcent", {11}).toDouble(), 0.0);
        QCOMPARE(run("sendLevelInParcent", {816}).toDouble(), 120.0 / 130.0);
        QCOMPARE(run("sendLevelInParcent", {1023}).toDouble(), 1.0);
    }

    void getIndexFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        const struct { const char* text; int index; } rows[] = {
            {"0", 816}, {"-0", 816}, {"0.00", 816}, {"-0.01", 816}, {"0.01", 818}, {"-0.05", 814},
            {"-49.65", 111}, {"-49.6", 111}, {"-120", 11}, {"-119.5", 12}, {"-120.5", 0},
            {"10", 1017}, {"12", 1023}, {"", 0}, {"-inf", 0}, {"INF", 0}, {"5dB", 917},
            {"  +3.5 dB", 887}, {"dB 5", 0}, {"5i", 0}, {"-\u221e", 0},
        };
        for (const auto& r : rows)
            QTest::addRow("%s", r.text) << QString::fromUtf8(r.text) << r.index;
    }
    void getIndexFromString()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(run("getIndexFromString", {text}).toInt(), index);
    }

    void getUpDownIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("index");
        QTest::addRow("off up") << kOff << true << 11;
        QTest::addRow("off down") << kOff << false << 0;
        QTest::addRow("-120 down") << "-120" << false << 10;
        QTest::addRow("-120 up") << "-120" << true << 12;
        QTest::addRow("0.00 up") << "0.00" << true << 818;
        QTest::addRow("0.00 down") << "0.00" << false << 814;
        QTest::addRow("-49.7 up") << "-49.7" << true << 111;
        QTest::addRow("-49.6 up") << "-49.6" << true << 113;
        QTest::addRow("-49.5 down") << "-49.5" << false << 112;
        QTest::addRow("+9.95 up") << "+9.95" << true << 1017;
        QTest::addRow("+10.0 down") << "+10.0" << false << 1016;
    }
    void getUpDownIndex()
    {
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(int, index);
        QCOMPARE(run("getUpDownIndex", {text, up}).toInt(), index);
    }

    void upFromTheTopStopsThere()
    {
        QTest::ignoreMessage(QtDebugMsg, "levelLabel: 1024");
        QCOMPARE(run("getUpDownIndex", {QStringLiteral("+10.0"), true}).toInt(), 1023);
    }

    void sends4xfromall_data()
    {
        QTest::addColumn<QVariantList>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("place");
        const QVariantList sends{0, 2, 3, 4};
        QTest::addRow("first of a pair") << sends << 0 << 0;
        QTest::addRow("second of a pair") << sends << 1 << 0;
        QTest::addRow("third place") << sends << 3 << 2;
        QTest::addRow("last entry") << sends << 4 << -1;
        QTest::addRow("below the first") << QVariantList{2, 4} << 1 << -1;
        QTest::addRow("one entry") << QVariantList{0} << 0 << -1;
        QTest::addRow("empty") << QVariantList{} << 0 << -1;
    }
    void sends4xfromall()
    {
        QFETCH(QVariantList, list);
        QFETCH(int, index);
        QFETCH(int, place);
        QCOMPARE(run("sends4xfromall", {QVariant(list), index}).toInt(), place);
    }

    void busPicks_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("bus");
        QTest::addColumn<QVariant>("value");
        QTest::addRow("link mix 1") << "findLink" << 0 << QVariant(1);
        QTest::addRow("link mix 22") << "findLink" << 21 << QVariant(2);
        QTest::addRow("link fx") << "findLink" << 22 << QVariant(0);
        QTest::addRow("link -1") << "findLink" << -1 << QVariant(0);
        QTest::addRow("name mix 3") << "findName" << 2 << QVariant("Vox");
        QTest::addRow("name mix 22") << "findName" << 21 << QVariant("Mon");
        QTest::addRow("name fx 2") << "findName" << 23 << QVariant("Rev");
        QTest::addRow("name 26") << "findName" << 26 << QVariant(0);
        QTest::addRow("level mix 1") << "sendLevelFromModule" << 0 << QVariant(100);
        QTest::addRow("level mix 22") << "sendLevelFromModule" << 21 << QVariant(816);
        QTest::addRow("level fx 1") << "sendLevelFromModule" << 22 << QVariant(1023);
        QTest::addRow("level 26") << "sendLevelFromModule" << 26 << QVariant();
        QTest::addRow("selected mix 5") << "sendsSelected" << 4 << QVariant(true);
        QTest::addRow("selected fx 4") << "sendsSelected" << 25 << QVariant(true);
        QTest::addRow("selected 26") << "sendsSelected" << 26 << QVariant(false);
        QTest::addRow("selected -1") << "sendsSelected" << -1 << QVariant(false);
    }
    void busPicks()
    {
        QFETCH(QString, function);
        QFETCH(int, bus);
        QFETCH(QVariant, value);
        QVariant result;
        QMetaObject::invokeMethod(m_host, "pick", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, function), Q_ARG(QVariant, bus));
        QCOMPARE(result.isValid(), value.isValid());
        if (value.isValid()) {
            QCOMPARE(result.typeId() == QMetaType::QString, value.typeId() == QMetaType::QString);
            QCOMPARE(result, value);
        }
    }

    void aBoundNameFollowsTheBus()
    {
        QObject* names = m_host->property("manager").value<QObject*>()->property("channelName").value<QObject*>();
        QCOMPARE(m_host->property("boundName").toString(), QStringLiteral("Vox"));
        names->setProperty("mixer3", QStringLiteral("Lead"));
        QCOMPARE(m_host->property("boundName").toString(), QStringLiteral("Lead"));
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    QCoreApplication app(argc, argv);
    TstWvUtils test;
    return QmlWarningGuard::finish(QmlWarningGuard::exec(&test, argc, argv));
}

#include "tst_wvutils.moc"
