// The send queue: stop-and-wait, resend clock, merging, bound and checksum.
#include <QSignalSpy>
#include <QtTest>

#include "link/kvsendbuffer.h"
#include "linklogcapture.h"
#include "qmlwarningguard.h"

namespace {
// A framed mailbox packet as the link builds it.
QByteArray framed(const QByteArray& service)
{
    QByteArray message;
    message.append(char(0x70)).append(char(service.size() >> 8)).append(char(service.size())).append(service);
    QByteArray p("XAT");
    p.append(char(0xFF)).append(char(0x01)).append(char(0));
    p.append(char(message.size() & 0xFF)).append(char(message.size() >> 8)).append(message);
    KvSendBuffer::setCheckSum(p);
    return p;
}

QByteArray write(quint32 did, const QByteArray& value)
{
    QByteArray s(1, char(0x32));
    s.append(char(did >> 24)).append(char(did >> 16)).append(char(did >> 8)).append(char(did));
    return framed(s + value);
}

QByteArray read(quint32 did)
{
    QByteArray s(1, char(0x25));
    s.append(char(did >> 24)).append(char(did >> 16)).append(char(did >> 8)).append(char(did));
    return framed(s);
}

QByteArray answer(quint8 sequence)
{
    QByteArray a("XAR");
    a.append(char(sequence)).append(char(0x01)).append(QByteArray(3, '\0'));
    return a;
}
} // namespace

class TstSendQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopAndWait()
    {
        KvSendBuffer q;
        QCOMPARE(q.numOfOnTheWay(), -1);
        QVERIFY(!q.getBuffer(false));
        QByteArray a = read(0xF2500000), b = read(0xF2180000);
        QCOMPARE(q.append(a), 1);
        QCOMPARE(q.append(b), 2);
        QCOMPARE(q.numOfOnTheWay(), 0);
        QByteArray* head = q.getBuffer(false);
        QVERIFY(head);
        QCOMPARE(quint8(head->at(3)), quint8(0x00));
        QCOMPARE(q.numOfOnTheWay(), 1);
        // The next packet waits until the head has been answered.
        QVERIFY(!q.getBuffer(false));
        QCOMPARE(quint8(q.getBuffer(true)->at(3)), quint8(0x01));
        QByteArray wrong = answer(0x00);
        QCOMPARE(q.removeBuffer(&wrong), 2); // not deleted: the head now carries 0x01
        QByteArray right = answer(0x01);
        QCOMPARE(q.removeBuffer(&right), 1);
        QByteArray* next = q.getBuffer(false);
        QCOMPARE(next->mid(12, 4), QByteArray::fromHex("f2180000"));
    }

    void resendClockCountsTicks()
    {
        KvSendBuffer q;
        QSignalSpy again(&q, &KvSendBuffer::sig_sendAgain);
        for (int i = 0; i < 100; ++i)
            q.notifyTick100msec(1); // stopped clock: nothing counts
        QCOMPARE(again.size(), 0);
        q.restartResendClock(true);
        for (int i = 0; i < 29; ++i)
            q.notifyTick100msec(1);
        QCOMPARE(again.size(), 0);
        q.notifyTick100msec(1);
        QCOMPARE(again.size(), 1);
        for (int i = 0; i < 30; ++i)
            q.notifyTick100msec(1);
        QCOMPARE(again.size(), 2);
        q.notifyTick100msec(30);
        QCOMPARE(again.size(), 3);
    }

    void sequenceWrapsToWaiting()
    {
        KvSendBuffer q;
        QByteArray p = read(0xF2500000);
        q.append(p);
        QCOMPARE(quint8(q.getBuffer(true)->at(3)), quint8(0x00)); // waiting head: first send
        for (int i = 1; i < 255; ++i)
            q.getBuffer(true);
        QCOMPARE(quint8(q.findBySequence(0xFE)->at(3)), quint8(0xFE));
        QCOMPARE(quint8(q.getBuffer(true)->at(3)), quint8(0xFF));
        QCOMPARE(q.numOfOnTheWay(), 0);
        QCOMPARE(quint8(q.getBuffer(false)->at(3)), quint8(0x00));
        QVERIFY(!q.findBySequence(0x42));
    }

    void merging_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("merges");
        const quint32 fader5 = 0xE1D10005;
        QTest::newRow("same did") << write(fader5, QByteArray::fromHex("30030000"))
                                  << write(fader5, QByteArray::fromHex("31030000")) << true;
        QTest::newRow("other length") << write(fader5, QByteArray::fromHex("30")) << write(fader5, QByteArray::fromHex("31030000"))
                                      << true;
        QTest::newRow("other index") << write(fader5, QByteArray::fromHex("30030000"))
                                     << write(0xE1D10006, QByteArray::fromHex("31030000")) << false;
        QTest::newRow("reads") << read(fader5) << read(fader5) << false;
        QTest::newRow("error history") << write(0xA0410000, QByteArray::fromHex("01"))
                                       << write(0xA0410000, QByteArray::fromHex("02")) << false;
        QTest::newRow("user key") << write(0xE0050001, QByteArray::fromHex("01"))
                                  << write(0xE0050001, QByteArray::fromHex("00")) << false;
        QTest::newRow("recorder request") << write(0xA0D10000, QByteArray::fromHex("01"))
                                          << write(0xA0D10000, QByteArray::fromHex("02")) << false;
        QTest::newRow("stage-box gain") << write(0xA03E0000, QByteArray::fromHex("01"))
                                        << write(0xA03E0000, QByteArray::fromHex("02")) << false;
    }

    void merging()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, merges);
        KvSendBuffer q;
        QByteArray onTheWay = write(0xE1D10005, QByteArray::fromHex("00000000"));
        q.append(onTheWay);
        q.getBuffer(false);
        q.append(first);
        QByteArray tail = read(0xF2500000);
        q.append(tail);
        const int n = q.append(second);
        QCOMPARE(n, merges ? 3 : 4);
        // The packet on the way is never overwritten.
        QCOMPARE(q.findBySequence(0x00)->mid(16, 4), QByteArray::fromHex("00000000"));
        if (merges) {
            QByteArray r = answer(0x00);
            q.removeBuffer(&r);
            QByteArray* merged = q.getBuffer(false);
            QByteArray expected = second;
            expected[3] = 0x00;
            QCOMPARE(*merged, expected); // in the first one's place, with the newer bytes
        }
    }

    void fullQueueDropsAndLogs()
    {
        KvSendBuffer q;
        for (int i = 0; i < KvSendBuffer::kMaxEntries; ++i) {
            QByteArray p = read(0xE1D10000u + quint32(i));
            q.append(p);
        }
        LinkLogCapture capture;
        QByteArray extra = write(0xE1D20007, QByteArray::fromHex("01"));
        QCOMPARE(q.append(extra), KvSendBuffer::kMaxEntries);
        QCOMPARE(q.count(), KvSendBuffer::kMaxEntries);
        QVERIFY(capture.contains(QStringLiteral("queue full")));
        QVERIFY(capture.contains(QStringLiteral("e1 d2 00 07")));
    }

    void checksum()
    {
        QByteArray two = write(0xE1D10005, QByteArray::fromHex("30030000")) + read(0xF2500000);
        bool ok = false;
        QCOMPARE(KvSendBuffer::getCheckSum(two, ok), quint8(0x95));
        QVERIFY(ok);
        QVERIFY(KvSendBuffer::isValidCheckSum(two));
        QByteArray cut = two.left(15);
        ok = true;
        {
            LinkLogCapture quiet;
            QCOMPARE(KvSendBuffer::getCheckSum(cut, ok), quint8(0));
        }
        QVERIFY(!ok);
        QVERIFY(!KvSendBuffer::isValidCheckSum(cut));
        QByteArray header("XAT\x9a\xa5\x00\x00\x00", 8);
        QVERIFY(!KvSendBuffer::setCheckSum(header));
        QVERIFY(KvSendBuffer::isValidCheckSum(header));
        QCOMPARE(KvSendBuffer::singleWriteDid(write(0xE1D10005, QByteArray::fromHex("30030000"))), 0xE1D10005u);
        QCOMPARE(KvSendBuffer::singleWriteDid(write(0xE0050001, QByteArray::fromHex("01"))), 0u);
        QCOMPARE(KvSendBuffer::singleWriteDid(read(0xE1D10005)), 0u);
    }

    void clearEmpties()
    {
        KvSendBuffer q;
        QByteArray p = read(1);
        q.append(p);
        q.append(p);
        q.clear();
        QCOMPARE(q.count(), 0);
        QVERIFY(!q.getBuffer(true));
        QByteArray shortAnswer("XA");
        LinkLogCapture quiet;
        QCOMPARE(q.removeBuffer(&shortAnswer), 0);
        QCOMPARE(q.removeBuffer(nullptr), 0);
    }
};

AURIVOX_TEST_APPLESS_MAIN(TstSendQueue)
#include "tst_sendqueue.moc"
