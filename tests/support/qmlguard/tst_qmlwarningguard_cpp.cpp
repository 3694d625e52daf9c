// Probes for the QML warning guard in a Qt Test main: every test function
// passes; the warning rows must still fail the run (see CMakeLists.txt).
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

#include "qmlwarningguard.h"

class TestQmlWarningGuardCpp : public QObject
{
    Q_OBJECT

    // Loaded from data: no file, so no location in the warning.
    static void load(const QByteArray& qml)
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

private Q_SLOTS:
    void warns_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("consoleWarn")
            << QByteArray("import QtQml\nQtObject { Component.onCompleted: console.warn('guard-probe console.warn') }\n");
        QTest::newRow("consoleError")
            << QByteArray("import QtQml\nQtObject { Component.onCompleted: console.error('guard-probe console.error') }\n");
        QTest::newRow("referenceError")
            << QByteArray("import QtQml\nQtObject { property int probe: guardProbeMissingName }\n");
    }

    void warns()
    {
        QFETCH(QByteArray, qml);
        load(qml);
    }

    void expectedWarningPasses()
    {
        QTest::ignoreMessage(QtWarningMsg, "guard-probe expected");
        load("import QtQml\nQtObject { Component.onCompleted: console.warn('guard-probe expected') }\n");
        QCOMPARE(QmlWarningGuard::count(), 0);
    }
};

AURIVOX_TEST_MAIN(TestQmlWarningGuardCpp)
#include "tst_qmlwarningguard_cpp.moc"
