#pragma once

#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "sim/zhardsim.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

// A fresh bank and simulator over the built-in dictionary. The process-wide
// bank and simulator it stands in for (a data manager's) come back at tearDown.
struct SimFixture
{
    KvDidBank* bank = nullptr;
    ZHardSim* sim = nullptr;
    KvDidBank* previousBank = nullptr;
    ZHardSim* previousSim = nullptr;

    void setUp()
    {
        if (!g_loadsetting)
            setGlobalLoadSetting(new WvLoadSetting(QCoreApplication::instance()));
        previousBank = g_didbank;
        previousSim = g_hardsim;
        bank = new KvDidBank;
        g_didbank = bank;
        sim = new ZHardSim;
        g_hardsim = sim;
    }
    void tearDown()
    {
        delete sim;
        sim = nullptr;
        delete bank;
        bank = nullptr;
        g_didbank = previousBank;
        g_hardsim = previousSim;
        previousBank = nullptr;
        previousSim = nullptr;
    }

    static quint32 A(int did, int index) { return quint32(did) << 16 | quint16(index); }
    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
    static QByteArray be32(quint32 v)
    {
        return QByteArray() + char(v >> 24) + char(v >> 16) + char(v >> 8) + char(v);
    }
    // A mailbox-0 message with its length field.
    static QByteArray message(quint8 sid, const QByteArray& data)
    {
        const int n = int(data.size()) + 1;
        return QByteArray() + char(0x70) + char(n >> 8) + char(n) + char(sid) + data;
    }
    static QByteArray readOf(const QList<quint32>& dids)
    {
        QByteArray data;
        for (quint32 d : dids)
            data += be32(d);
        return message(0x25, data);
    }

    void send(const QByteArray& m)
    {
        sim->dispatcher(reinterpret_cast<const uchar*>(m.constData()), int(m.size()));
    }
    QList<QByteArray> drain()
    {
        QList<QByteArray> out;
        while (sim->takeNextReply() > 0)
            out.append(sim->currentReply());
        return out;
    }
    qint32 value(quint32 did, qint32 fallback = -12345) const
    {
        qint32 v = fallback;
        bank->value(did, v);
        return v;
    }
    // The MB1 notification the simulator queues for a DID and its value bytes.
    static QByteArray notification(quint32 did, const QByteArray& value)
    {
        const int n = int(value.size()) + 5;
        return QByteArray() + char(0x71) + char(n >> 8) + char(n) + char(0x32) + be32(did) + value;
    }
    static QByteArray ack(quint32 did)
    {
        return hex("70000572") + be32(did);
    }
};
