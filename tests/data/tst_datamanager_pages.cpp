// Page requests to the main view, the HOME-key query and the block queries.
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"

#include "data/wvdatamanager.h"
#include "model/wvchannels.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"
#include "surface/wvkeyhandler.h"

namespace {
// Stands in for the console screen's main view: records every call by name.
class FakeMainView : public QObject
{
    Q_OBJECT
public:
    QList<QPair<QString, QVariantList>> calls;

    Q_INVOKABLE void pageChangeWithParam(QVariant a, QVariant b, QVariant c, QVariant d)
    {
        calls.append({QStringLiteral("pageChangeWithParam"), {a, b, c, d}});
    }
    Q_INVOKABLE void pageChangeWithChParam(QVariant a, QVariant b, QVariant c, QVariant d, QVariant e)
    {
        calls.append({QStringLiteral("pageChangeWithChParam"), {a, b, c, d, e}});
    }
    Q_INVOKABLE void pageChangeWithChModuleIndexParam(QVariant a, QVariant b, QVariant c, QVariant d,
                                                      QVariant e, QVariant f, QVariant g)
    {
        calls.append({QStringLiteral("pageChangeWithChModuleIndexParam"), {a, b, c, d, e, f, g}});
    }
    Q_INVOKABLE void pageChangeFullscreen(QVariant a, QVariant b, QVariant c)
    {
        calls.append({QStringLiteral("pageChangeFullscreen"), {a, b, c}});
    }
    Q_INVOKABLE void pageChangeFullscreenForSelKey(QVariant a, QVariant b, QVariant c, QVariant d,
                                                   QVariant e)
    {
        calls.append({QStringLiteral("pageChangeFullscreenForSelKey"), {a, b, c, d, e}});
    }
    Q_INVOKABLE void resetHome() { calls.append({QStringLiteral("resetHome"), {}}); }
};

const QVariantList kParams{QStringLiteral("p"), 7};

// Runs one of the five page requests for a screen.
void request(WvDataManager& data, const QString& name, int screen)
{
    QList<QVariant> params = kParams;
    if (name == QLatin1String("pageChangeWithParam"))
        data.pageChangeRequest(screen, 3, params, true);
    else if (name == QLatin1String("pageChangeWithChParam"))
        data.pageChangeRequest(screen, 3, 12, params, true);
    else if (name == QLatin1String("pageChangeWithChModuleIndexParam"))
        data.pageChangeRequestWithModule(screen, 3, 5, 12, params, true);
    else if (name == QLatin1String("pageChangeFullscreen"))
        data.pageChangeFullscreenRequest(screen, 12, true);
    else
        data.pageChangeFullscreenForSelKeyRequest(screen, 12, 5, true);
}
} // namespace

class TestDataManagerPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requestsCallTheFirstMainView_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QVariantList>("arguments");
        // Screen 1 shows block 9.
        const QVariant list = QVariant(kParams);
        QTest::newRow("page") << QStringLiteral("pageChangeWithParam")
                              << QVariantList{1, 3, list, true};
        QTest::newRow("channel") << QStringLiteral("pageChangeWithChParam")
                                 << QVariantList{1, 3, 12, list, true};
        QTest::newRow("module") << QStringLiteral("pageChangeWithChModuleIndexParam")
                                << QVariantList{1, 3, 9, 5, 12, list, true};
        QTest::newRow("fullscreen") << QStringLiteral("pageChangeFullscreen")
                                    << QVariantList{1, 12, true};
        QTest::newRow("fullscreen sel key") << QStringLiteral("pageChangeFullscreenForSelKey")
                                            << QVariantList{1, 12, 9, 5, true};
    }
    void requestsCallTheFirstMainView()
    {
        QFETCH(QString, function);
        QFETCH(QVariantList, arguments);
        WvDataManager data(3, nullptr);
        data.set_blockIndexes({0, 9, 14});
        FakeMainView first, second;
        data.setMainViews({&first, &second});

        request(data, function, 1);
        QCOMPARE(first.calls.size(), 1);
        QCOMPARE(first.calls.at(0).first, function);
        QCOMPARE(first.calls.at(0).second, arguments);
        QVERIFY(second.calls.isEmpty());

        // Screens outside 0..numScreens-1 call nothing.
        DebugLines log;
        request(data, function, 3);
        request(data, function, -1);
        QCOMPARE(first.calls.size(), 1);
        QCOMPARE(log.count(QStringLiteral("home object can't be found")), 0);
    }

    void screenBeyondTheCountIsOnlyLogged()
    {
        WvDataManager data(3, nullptr);
        FakeMainView view;
        data.setMainViews({&view});
        DebugLines log;
        QList<QVariant> params;
        data.pageChangeRequest(3, 3, params, false);
        QCOMPARE(log.count(QStringLiteral(
                     "void WvDataManager::pageChangeRequest(int, int, QList<QVariant>&, bool) 3 3")),
                 1);
        QVERIFY(view.calls.isEmpty());
    }

    void negativeChidIsRefused()
    {
        WvDataManager data(2, nullptr);
        FakeMainView view;
        data.setMainViews({&view});
        DebugLines log;
        QList<QVariant> params;
        data.pageChangeRequest(0, 3, -1, params, false);
        QCOMPARE(log.count(QStringLiteral("chid NG -1")), 1);
        QVERIFY(view.calls.isEmpty());
    }

    void moduleRequestPassesTheScreensBlock()
    {
        WvDataManager data(2, nullptr);
        data.set_blockIndexes({2, 8});
        FakeMainView view;
        data.setMainViews({&view});
        QList<QVariant> params{1, 2};
        data.pageChangeRequestWithModule(0, 3, 5, 12, params, false);
        QCOMPARE(view.calls.size(), 1);
        QCOMPARE(view.calls.at(0).first, QStringLiteral("pageChangeWithChModuleIndexParam"));
        QCOMPARE(view.calls.at(0).second,
                 (QVariantList{0, 3, 2, 5, 12, QVariant(QVariantList{1, 2}), false}));
    }

    void withoutMainViewNothingIsCalled()
    {
        WvDataManager data(2, nullptr);
        DebugLines log;
        for (const char* f : {"pageChangeWithParam", "pageChangeWithChParam",
                              "pageChangeWithChModuleIndexParam", "pageChangeFullscreen",
                              "pageChangeFullscreenForSelKey"})
            request(data, QLatin1String(f), 0);
        QCOMPARE(log.count(QStringLiteral("home object can't be found")), 5);
        data.invokeQmlResetHome();
        data.resetHomeForDisableOperation();
        QCOMPARE(log.count(QStringLiteral("mainview object can't be found")), 2);

        data.setMainViews({nullptr});
        request(data, QStringLiteral("pageChangeFullscreen"), 0);
        QCOMPARE(log.count(QStringLiteral("home object can't be found")), 6);
    }

    void resetsAndLockSetup()
    {
        WvDataManager data(2, nullptr);
        FakeMainView view;
        data.setMainViews({&view});
        data.invokeQmlResetHome();
        QCOMPARE(view.calls.size(), 1);
        data.resetHomeForDisableOperation();
        QCOMPARE(view.calls.size(), 1); // queued
        QTRY_COMPARE(view.calls.size(), 2);
        QCOMPARE(view.calls.at(1).first, QStringLiteral("resetHome"));

        data.openLockSetupScreen();
        QCOMPARE(view.calls.size(), 3);
        QCOMPARE(view.calls.at(2).second, (QVariantList{0, 43, QVariant(QVariantList{}), true}));
    }

    void blockQueries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("isBlock");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("invalidLines");
        // Two screens: blocks 0-14; block 2 holds modules.
        QTest::newRow("filled") << 2 << true << false << 0;
        QTest::newRow("empty") << 3 << true << true << 0;
        QTest::newRow("last") << 14 << true << true << 0;
        QTest::newRow("past the end") << 15 << false << true << 2;
        QTest::newRow("far") << 999 << false << true << 2;
        QTest::newRow("negative") << -1 << false << true << 2;
    }
    void blockQueries()
    {
        QFETCH(int, index);
        QFETCH(bool, isBlock);
        QFETCH(bool, empty);
        QFETCH(int, invalidLines);
        WvDataManager data(2, nullptr);
        data.blocks().at(2)->setIsEmpty(false);
        DebugLines log;
        QCOMPARE(data.block(index) != nullptr, isBlock);
        QCOMPARE(data.isEmpty(index), empty);
        // block() is asked twice; an invalid index logs once more from isEmpty.
        QCOMPARE(log.count(QStringLiteral("Index invalid")), invalidLines ? 3 : 0);
    }

    void setBlockDataSkipsScreensWithoutBlock()
    {
        WvDataManager data(2, nullptr);
        data.set_blockIndexes({-1, 500});
        DebugLines log;
        data.setBlockData();
        QCOMPARE(log.count(QStringLiteral("Index invalid")), 2);
        data.set_blockIndexes({0});
        data.setBlockData(); // screen 1 has no entry
        data.set_isDcaSpillOverOn(true);
        data.dcaSpillBlocks().clear();
        data.setBlockData();
    }

    // updatePages sets the block of each screen (negative entries and blocks
    // past the list leave a screen alone) and tells the console the layer and
    // page of every screen.
    void updatePagesAndTheDisplayUpdate_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QString>("write");
        QTest::newRow("16 faders") << 2 << QList<int>{5, 12} << QList<int>{5, 12}
                                   << QStringLiteral("W f104:0000 050c24020600010000");
        QTest::newRow("16 faders, screen 0 only") << 2 << QList<int>{7} << QList<int>{7, 1}
                                                  << QStringLiteral("W f104:0000 070124030000010100");
        QTest::newRow("negative keeps the screen") << 2 << QList<int>{-1, 4} << QList<int>{0, 4}
                                                   << QStringLiteral("W f104:0000 000424000200000000");
        QTest::newRow("block past the list is refused") << 2 << QList<int>{15, 3} << QList<int>{0, 3}
                                                        << QStringLiteral("W f104:0000 000324000100000100");
        // Layer keys 1, 3 and 6 carry layers 1, 3 and 6: page codes 3+e, 6+e and 3a-6+e.
        QTest::newRow("24 faders") << 3 << QList<int>{4, 10, 20} << QList<int>{4, 10, 20}
                                   << QStringLiteral("W f104:0000 04070e010306010102");
    }

    void updatePagesAndTheDisplayUpdate()
    {
        QFETCH(int, screens);
        QFETCH(QList<int>, pages);
        QFETCH(QList<int>, blocks);
        QFETCH(QString, write);
        WvDataManager data(screens, nullptr);
        QList<int> start(screens, 0);
        start[1] = 1;
        data.set_blockIndexes(start);
        QSignalSpy changed(&data, &WvDataManager::blockIndexesChanged);
        SentCapture sent(&data);
        data.updatePages(pages);
        QCOMPARE(data.blockIndexes().mid(0, blocks.size()), blocks);
        QCOMPARE(changed.count(), 1);
        QVERIFY2(sent.traces().contains(write), qPrintable(sent.traces().join(QLatin1Char('\n'))));
    }

    // The snapshot dialog's answer: a 68-byte block, first byte 1 only for "ok".
    void snapshotDialogAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("first");
        QTest::newRow("ok") << "ok" << "01";
        QTest::newRow("capitals") << "OK" << "00";
        QTest::newRow("cancel") << "cancel" << "00";
    }

    void snapshotDialogAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, first);
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        DebugLines quiet;
        data.openSnapshotComfirmDialog(answer);
        const QString write = QStringLiteral("W a02d:0000 ") + first + QString(67 * 2, QLatin1Char('0'));
        QVERIFY2(sent.traces().contains(write), qPrintable(sent.traces().join(QLatin1Char('\n'))));
    }

    void chidFromModuleIndex()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(4);
        data.blocks().at(1)->setBlock({module});
        QCOMPARE(data.chidFromModuleIndex(8), module->chid());
        QCOMPARE(data.chidFromModuleIndex(9), 65535); // slot without module
        QCOMPARE(data.chidFromModuleIndex(-3), 65535);
        QCOMPARE(data.getModule(4), module);
        QVERIFY(data.getModule(9999) != nullptr); // the no-assign module
    }

    void moduleFromModuleIndex_data()
    {
        QTest::addColumn<bool>("spill");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("chid"); // -2: the module placed in the looked-up slot
        QTest::newRow("layer slot") << false << 9 << -2;
        QTest::newRow("past the layers: master") << false << 2 * 56 << int(WvChannels::KCHID_MainLR);
        QTest::newRow("negative") << false << -1 << 65535;
        QTest::newRow("spill slot") << true << 3 << -2;
        QTest::newRow("past the spill blocks") << true << 16 << 65535;
    }

    void moduleFromModuleIndex()
    {
        QFETCH(bool, spill);
        QFETCH(int, index);
        QFETCH(int, chid);
        WvDataManager data(2, nullptr);
        WvModule* placed = data.moduleByChid(4);
        QList<QObject*> modules(8, nullptr);
        modules[index >= 0 ? index % 8 : 0] = placed;
        if (spill)
            data.dcaSpillBlocks().at(0)->setBlock(modules);
        else
            data.blocks().at(1)->setBlock(modules);
        data.set_isDcaSpillOverOn(spill);
        WvModule* module = data.moduleFromModuleIndex(index);
        QVERIFY(module);
        QCOMPARE(module->chid(), chid == -2 ? placed->chid() : chid);
    }

    void homeKey_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("combined");
        QTest::newRow("pull") << 0 << false << false << false;
        QTest::newRow("push") << 1 << false << true << true;
        QTest::newRow("start") << 2 << false << true << true;
        QTest::newRow("cont") << 3 << false << true << true;
        QTest::newRow("pullcont") << 4 << false << false << false;
        QTest::newRow("cont locked") << 3 << true << false << true;
        QTest::newRow("pull locked") << 0 << true << false << false;
    }
    void homeKey()
    {
        QFETCH(int, status);
        QFETCH(bool, locked);
        QFETCH(bool, pressed);
        QFETCH(bool, combined);
        WvDataManager data(2, nullptr);
        QByteArray lock(17, '\0');
        if (locked) {
            lock[1] = 1;
            lock[7] = 1;
        }
        data.keyHandler()->setKeyLockSetup(lock);
        data.keyHandler()->setMiscKeyState(WvKeyHandler::KMiscHome, status);
        QCOMPARE(data.isHomePressed(), pressed);
        QCOMPARE(data.homeComboFlag(), combined);
    }

    void storesAndSelections()
    {
        WvDataManager data(3, nullptr);
        // The manager's teardown deletes what its DCA list holds.
        auto* a = new QObject;
        auto* b = new QObject;
        QSignalSpy dca(&data, &WvDataManager::dcaChanged);
        QList<QObject*>* address = &data.dcaList();
        data.setDca({a, b});
        data.setDca({a, b});
        QCOMPARE(dca.count(), 1);
        QCOMPARE(&data.dcaList(), address);
        QCOMPARE(data.dcaList(), (QList<QObject*>{a, b}));

        QSignalSpy locked(&data, &WvDataManager::lockedLayerChanged);
        data.setLockedLayer({1, 0});
        data.setLockedLayer({1, 0});
        data.setLockedLayer({1, 1});
        QCOMPARE(locked.count(), 2);

        data.setSelectedDcaIndex(2, 5);
        data.setSelectedDcaIndex(3, 6);
        data.setSelectedDcaIndex(-1, 6);
        QCOMPARE(data.selectedDcaIndex(0), -1);
        QCOMPARE(data.selectedDcaIndex(2), 5);
    }
};

AURIVOX_TEST_MAIN(TestDataManagerPages)
#include "tst_datamanager_pages.moc"
