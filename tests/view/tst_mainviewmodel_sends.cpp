// The home view model's turns of the selected send and of the pan, and the
// send reset to 0 dB, with their console writes.
#include <QSignalSpy>
#include <QtTest>

#include "app/zatta.h"
#include "model/wvchannels.h"
#include "viewmodels/channel/wvmainviewmodel.h"
#include "viewfixture.h"

using VM = WvViewManager;

namespace {
// Every console write leaves a line "<DID address in hex> <name>" in the
// utility object's list of recent writes.
class Writes
{
public:
    Writes()
        : m_spy(&m_zatta, &Zatta::didhackStrsChanged)
    {
    }
    int count() const { return int(m_spy.size()); }
    QString last() const { return m_zatta.didhackStrs().last().section(QLatin1Char(' '), 0, 0); }

private:
    Zatta m_zatta;
    QSignalSpy m_spy;
};

QString hexAddress(int did, int index)
{
    return QString::number(quint32(did) << 16 | quint32(index), 16);
}

int valueOf(WvDataManager& data, int chid, int did)
{
    int v = -12345;
    data.getModuleValue(chid, did, v);
    return v;
}

// Strip 0 CH 1, strip 1 MIX 1, strip 2 MAIN, strip 3 DCA 1, strip 4 FX RTN 1.
const QList<int> kStrips = {WvChannels::KCHID_CH01, WvChannels::KCHID_MIX01, WvChannels::KCHID_MainLR,
                            WvChannels::KCHID_DCA1, WvChannels::KCHID_FXRTN1, 0xFFFF, 0xFFFF, 0xFFFF};
} // namespace

class TstMainViewModel : public QObject
{
    Q_OBJECT

    WvDataManager* m_data = nullptr;
    WvMainViewModel* m_model = nullptr;

private Q_SLOTS:
    void init()
    {
        m_data = new WvDataManager(2, nullptr);
        m_model = qobject_cast<WvMainViewModel*>(m_data->viewManager()->getViewModel(VM::KMainView, 0));
        QVERIFY(m_model);
        fillBlocks(*m_data, kStrips);
        m_data->set_blockIndexes({0, 1});
        QCOMPARE(m_data->moduleFromIndex(0)->chid(), int(WvChannels::KCHID_CH01));
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    void panNotches_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("coarse stops at the centre") << 0 << 95 << false << 1 << 100;
        QTest::newRow("coarse from the centre") << 0 << 100 << false << 1 << 110;
        QTest::newRow("fine") << 0 << 95 << true << 1 << 96;
        QTest::newRow("coarse left through the centre") << 0 << 105 << false << -1 << 100;
        QTest::newRow("two notches") << 0 << 100 << false << -2 << 80;
        QTest::newRow("stops at the right end") << 0 << 195 << false << 1 << 200;
        QTest::newRow("stops at the left end") << 0 << 3 << false << -1 << 0;
        QTest::newRow("mix balance") << 1 << 100 << true << 3 << 103;
    }
    void panNotches()
    {
        QFETCH(int, strip);
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        const int chid = kStrips.at(strip);
        m_data->setSelectedSection(WvDataManager::KSelectPan);
        m_data->setModuleValue(chid, WvDid::KDID_PanBal, start);
        Writes writes;
        m_model->handleEncoderEvent(strip, fine, delta);
        QCOMPARE(valueOf(*m_data, chid, WvDid::KDID_PanBal), expected);
        QVERIFY(writes.count() >= 1);
    }

    // At a limit, and on the main bus and DCAs, a notch writes nothing.
    void panNotchesThatWriteNothing_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::newRow("at the right end") << 0 << 200 << 1;
        QTest::newRow("at the left end") << 0 << 0 << -1;
        QTest::newRow("main bus") << 2 << 100 << 1;
        QTest::newRow("DCA") << 3 << 100 << 1;
    }
    void panNotchesThatWriteNothing()
    {
        QFETCH(int, strip);
        QFETCH(int, start);
        QFETCH(int, delta);
        const int chid = kStrips.at(strip);
        m_data->setSelectedSection(WvDataManager::KSelectPan);
        m_data->setModuleValue(chid, WvDid::KDID_PanBal, start);
        Writes writes;
        m_model->handleEncoderEvent(strip, false, delta);
        QCOMPARE(valueOf(*m_data, chid, WvDid::KDID_PanBal), start);
        QCOMPARE(writes.count(), 0);
    }

    void sendNotches_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("coarse from 0 dB") << 816 << false << 1 << 857;
        QTest::newRow("fine from 0 dB") << 816 << true << 1 << 818;
        QTest::newRow("coarse down from 0 dB") << 816 << false << -1 << 775;
        QTest::newRow("fine down from 817") << 817 << true << -1 << 814;
        QTest::newRow("coarse stops at 0 dB") << 800 << false << 1 << 816;
        QTest::newRow("coarse down stops at 0 dB") << 830 << false << -1 << 816;
        QTest::newRow("coarse from -inf") << 5 << false << 1 << 50;
        QTest::newRow("fine from -inf") << 0 << true << 1 << 11;
        QTest::newRow("coarse down from the top") << 1023 << false << -1 << 977;
        QTest::newRow("fine down from the top") << 1018 << true << -1 << 1016;
        QTest::newRow("coarse up to the top") << 1000 << false << 1 << 1023;
        QTest::newRow("coarse down to the bottom") << 30 << false << -1 << 0;
        QTest::newRow("plain coarse") << 400 << false << 2 << 480;
    }
    void sendNotches()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        const int chid = WvChannels::KCHID_CH01;
        // Position 1 holds MIX 3 (MIX 1/2 linked).
        m_data->setSendsIndexes({0, 2, 3, 4});
        m_data->setSelectedIndexIn4XView(1);
        m_data->setSelectedSection(WvDataManager::KSelectSends4X);
        const int did = WvDid::KDID_SendLvl01 + 2;
        m_data->setModuleValue(chid, did, start);
        Writes writes;
        m_model->handleEncoderEvent(0, fine, delta);
        QCOMPARE(valueOf(*m_data, chid, did), expected);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(writes.last(), hexAddress(did, chid));
    }

    // Typed values of the home entry panel: limited and written once; the typed
    // setters make no own-send or main-bus exception (the turns do).
    void typedValues_data()
    {
        QTest::addColumn<bool>("pan");
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("pan R30") << true << 0 << 130 << 130;
        QTest::newRow("pan beyond the right") << true << 0 << 250 << 200;
        QTest::newRow("pan of the main bus") << true << 2 << 130 << 130;
        QTest::newRow("send 0 dB") << false << 0 << 816 << 816;
        QTest::newRow("send -inf") << false << 0 << 0 << 0;
        QTest::newRow("send beyond the top") << false << 0 << 2000 << 1023;
        QTest::newRow("a mix's send to itself") << false << 1 << 816 << 816;
    }
    void typedValues()
    {
        QFETCH(bool, pan);
        QFETCH(int, strip);
        QFETCH(int, value);
        QFETCH(int, expected);
        const int chid = kStrips.at(strip);
        const int did = pan ? int(WvDid::KDID_PanBal) : int(WvDid::KDID_SendLvl01);
        m_data->setSendsIndexes({0, 1, 2, 3});
        m_data->setSelectedIndexIn4XView(0);
        m_data->setModuleValue(chid, did, pan ? 100 : 400);
        Writes writes;
        if (pan)
            m_model->setPan_CHID_public(chid, value);
        else
            m_model->setSend_CHID_public(chid, value);
        QCOMPARE(valueOf(*m_data, chid, did), expected);
        const bool changed = expected != (pan ? 100 : 400);
        QCOMPARE(writes.count() > 0, changed);
    }

    // A bus has no send to itself; a level at its end stays; other modes leave the sends.
    void sendNotchesThatWriteNothing_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("mode");
        QTest::newRow("mix's own bus") << 1 << 0 << 400 << 1 << 0;
        QTest::newRow("FX return's own send") << 4 << 22 << 400 << 1 << 0;
        QTest::newRow("at the top") << 0 << 5 << 1023 << 1 << 0;
        QTest::newRow("at the bottom") << 0 << 5 << 0 << -1 << 0;
        QTest::newRow("automatic-mixer mode") << 0 << 5 << 400 << 1 << 1;
    }
    void sendNotchesThatWriteNothing()
    {
        QFETCH(int, strip);
        QFETCH(int, bus);
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, mode);
        const int chid = kStrips.at(strip);
        m_data->setSendsIndexes({bus});
        m_data->setSelectedIndexIn4XView(0);
        m_data->setSelectedSection(WvDataManager::KSelectSends4X);
        m_data->setSendsAreaMode(mode);
        const int did = WvDid::KDID_SendLvl01 + bus;
        m_data->setModuleValue(chid, did, start);
        Writes writes;
        m_model->handleEncoderEvent(strip, false, delta);
        QCOMPARE(valueOf(*m_data, chid, did), start);
        QCOMPARE(writes.count(), 0);
    }

    void sendToZeroDb_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("useMapping");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("writes");
        QTest::newRow("position 2 is MIX 4") << 0 << 2 << true << 300 << 3 << 1;
        QTest::newRow("send index itself") << 0 << 2 << false << 300 << 2 << 1;
        QTest::newRow("already 0 dB") << 0 << 2 << true << 816 << 3 << 0;
        QTest::newRow("position past the list") << 0 << 4 << true << 300 << 3 << 0;
        QTest::newRow("index past FX 4") << 0 << 26 << false << 300 << 3 << 0;
        QTest::newRow("no module") << 0x0F00 << 2 << true << 300 << 3 << 0;
    }
    void sendToZeroDb()
    {
        QFETCH(int, chid);
        QFETCH(int, index);
        QFETCH(bool, useMapping);
        QFETCH(int, start);
        QFETCH(int, bus);
        QFETCH(int, writes);
        m_data->setSendsIndexes({0, 2, 3, 4});
        const int did = WvDid::KDID_SendLvl01 + bus;
        m_data->setModuleValue(WvChannels::KCHID_CH01, did, start);
        Writes seen;
        if (useMapping)
            m_model->setSendLevelToZero(chid, index);
        else
            m_model->setSendLevelToZero(chid, index, false);
        QCOMPARE(seen.count(), writes);
        QCOMPARE(valueOf(*m_data, WvChannels::KCHID_CH01, did), writes ? 816 : start);
        if (writes)
            QCOMPARE(seen.last(), hexAddress(did, WvChannels::KCHID_CH01));
    }
};

QTEST_MAIN(TstMainViewModel)
#include "tst_mainviewmodel_sends.moc"
