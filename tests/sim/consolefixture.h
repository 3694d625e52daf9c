#pragma once

#include "model/wvdca.h"
#include "names/kvdcahierarchy.h"
#include "simfixture.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>

// A simulator after an offline model start: bank for the 16-fader model, the
// data manager's DCA lists stood in by their own objects, the snapshot already
// marked edited and every reaction of the start settled.
struct ConsoleFixture : SimFixture
{
    using Setting = QPair<quint32, qint32>;

    QObject owner;
    QList<QObject*> dcas;
    QList<QObject*> hierarchies;

    void startOffline()
    {
        setUp();
        for (int i = 0; i < 8; ++i) {
            dcas.append(new WvDca(i, &owner));
            hierarchies.append(new KvDcaHierarchy(&owner));
        }
        sim->setDcaLists(&dcas, &hierarchies);
        sim->resetForModel(2);
        bank->setValue(0xF232, 0, 1);
        settle();
        drain();
    }
    void stop()
    {
        tearDown();
        qDeleteAll(dcas);
        qDeleteAll(hierarchies);
        dcas.clear();
        hierarchies.clear();
    }

    // Runs the queued bank hook until nothing more is posted.
    static void settle()
    {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // Stores values as a loaded data file would, lets the console react, and
    // forgets what it announced.
    void apply(const QList<Setting>& settings)
    {
        for (const Setting& s : settings)
            bank->setValue(quint16(s.first >> 16), quint16(s.first), s.second);
        settle();
        drain();
    }
    void setRecord(quint32 did, quint32 func, quint32 p1, quint32 p2, quint32 p3)
    {
        QByteArray bytes;
        for (quint32 w : {func, p1, p2, p3})
            for (int i = 0; i < 4; ++i)
                bytes.append(char(w >> (8 * i)));
        bank->setBytes(did, bytes);
    }

    // Sends a message, lets the event loop run, returns everything queued.
    QList<QByteArray> exchange(const QByteArray& m)
    {
        send(m);
        settle();
        return drain();
    }
    static QByteArray write1(quint32 did, quint8 v) { return message(0x32, be32(did) + char(v)); }
    static QByteArray write4(quint32 did, qint32 v)
    {
        QByteArray m = be32(did);
        for (int i = 0; i < 4; ++i)
            m.append(char(quint32(v) >> (8 * i)));
        return message(0x32, m);
    }
    static QByteArray note1(quint32 did, quint8 v) { return notification(did, QByteArray(1, char(v))); }
    // Notifications of one DID, whatever their value.
    static int countOf(const QList<QByteArray>& replies, quint32 did)
    {
        int n = 0;
        for (const QByteArray& r : replies)
            n += r.size() > 8 && r[0] == char(0x71) && r.mid(4, 4) == be32(did) ? 1 : 0;
        return n;
    }
};
