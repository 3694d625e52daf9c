#pragma once

// The console fixture with what the channel view-model tests add: the view
// models by type, double and plain module values, and expected write traces.
#include <QtEndian>
#include <QtTest>

#include "consolefixture.h"
#include "qmlwarningguard.h"

// "W e120:0000 27": the trace of a write of value bytes (little-endian) to did | index.
inline QString writeTrace(int did, int index, const QByteArray& value)
{
    return QStringLiteral("W %1:%2 %3")
        .arg(did, 4, 16, QLatin1Char('0'))
        .arg(index & 0xFFFF, 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(value.toHex()));
}

inline QByteArray le(qint64 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

inline QString w8(int did, int index, int value)
{
    return writeTrace(did, index, le(value, 1));
}

inline QString w32(int did, int index, qint64 value)
{
    return writeTrace(did, index, le(value, 4));
}

inline QString wFloat(int did, int index, float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return writeTrace(did, index, bytes);
}

// The 16 LED bytes of one screen: "01 03 01 02 ...".
inline QString ledTrace(int screen, const char* hex)
{
    return writeTrace(WvDid::KDID_EncorderLedBlock, screen, QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
}

struct ChannelVmFixture : ConsoleFixture {
    WvDataManager* data = m;

    template<typename T>
    T* model(int viewType, int screen = 0) const
    {
        return qobject_cast<T*>(data->viewManager()->getViewModel(viewType, screen));
    }
    double doubleValue(int chid, int did) const
    {
        double v = -12345.0;
        data->getModuleDoubleValue(chid, did, v);
        return v;
    }
    void set(int chid, int did, int v) const { data->setModuleValue(chid, did, v); }

    // Forgets the writes so far.
    void record() { clear(); }
    QStringList writesTo(int did) const { return writesOf(QStringLiteral("%1").arg(did, 4, 16, QLatin1Char('0'))); }
};
