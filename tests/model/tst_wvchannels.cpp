#include "model/wvchannels.h"
#include "model/wvresourcepool.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

class TstWvChannels : public QObject
{
    Q_OBJECT

private slots:
    void idAndType_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::newRow("CH 1") << 0 << 0 << 0;
        QTest::newRow("MIX 3") << 770 << 2 << 3;
        QTest::newRow("no-assign") << 65535 << 255 << 255;
        QTest::newRow("ST IN 1L half") << 3840 << 0 << 15;
        QTest::newRow("MainR") << 1025 << 1 << 4;
        QTest::newRow("minus one") << -1 << 255 << -1;
    }
    void idAndType()
    {
        QFETCH(int, chid);
        QFETCH(int, id);
        QFETCH(int, type);
        QCOMPARE(WvChannels::id(chid), id);
        QCOMPARE(int(WvChannels::type(chid)), type);
    }

    void kinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("label");
        const int counts[] = {40, 2, 4, 22, 1, 4, 8, 8};
        const char* labels[] = {"CH", "ST IN", "FX RTN", "MIX", "Main", "FX Send", "DCA", "Mute Grp"};
        for (int t = 0; t < 8; ++t)
            QTest::addRow("kind %d", t) << t << counts[t] << (t << 8) << QString::fromLatin1(labels[t]);
        QTest::newRow("halves 15") << 15 << 0 << 0 << QString();
        QTest::newRow("no-assign") << int(WvChannels::KTYPE_NoAsgn) << 0 << 0 << QString();
        QTest::newRow("all kinds") << int(WvChannels::KTYPE_ALL) << 0 << 0 << QString();
        QTest::newRow("minus one") << -1 << 0 << 0 << QString();
        QTest::newRow("eight") << 8 << 0 << 0 << QString();
    }
    void kinds()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(QString, label);
        QCOMPARE(WvChannels::numChannels(WvChannels::Type(type)), count);
        QCOMPARE(WvChannels::chStart(WvChannels::Type(type)), start);
        QCOMPARE(WvChannels::channelTypeLabel(type), label);
    }

    // Iterating kinds 0-7 gives exactly the pool's ids (without the no-assign one).
    void kindsCoverPool()
    {
        QList<int> ids;
        for (int t = 0; t < 8; ++t) {
            const auto type = WvChannels::Type(t);
            for (int i = 0; i < WvChannels::numChannels(type); ++i)
                ids.append(WvChannels::chStart(type) + i);
        }
        QCOMPARE(ids.size(), 89);
        QVERIFY(!ids.contains(WvChannels::KCHID_MainR));
        QCOMPARE(ids + QList<int>{65535}, WvResourcePool::creationList());
    }

    // Screens reach the enums through the type "CHANNEL" and the operations through "channels".
    void qmlAccess()
    {
        qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
        QQmlEngine engine;
        WvChannels channels;
        engine.rootContext()->setContextProperty(QStringLiteral("channels"), &channels);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport WvChannel 1.0\nQtObject {\n"
                          "  property int mix1: CHANNEL.KCHID_MIX01\n"
                          "  property int dcaStart: channels.chStart(CHANNEL.KTYPE_DCA)\n"
                          "  property int count: channels.numChannels(CHANNEL.KTYPE_MIX)\n"
                          "  property int kind: channels.type(1799)\n"
                          "  property int pos: channels.id(1799)\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("mix1").toInt(), 768);
        QCOMPARE(object->property("dcaStart").toInt(), 1536);
        QCOMPARE(object->property("count").toInt(), 22);
        QCOMPARE(object->property("kind").toInt(), 7);
        QCOMPARE(object->property("pos").toInt(), 7);
    }
};

AURIVOX_TEST_MAIN(TstWvChannels)
#include "tst_wvchannels.moc"
