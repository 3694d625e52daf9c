#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include "data/wvdatamanager.h"
#include "deletemanager.h"
#include "did/wvdid.h"


// Hands one value to setData the way the inbound walk does: the record's bytes at
// the start of a zeroed buffer as large as the walk's value buffer.
class SetDataFeed
{
public:
    explicit SetDataFeed(WvDataManager* manager)
        : m_manager(manager)
        , m_buffer(WvDataManager::kValueBufferSize, '\0')
    {
    }

    bool operator()(int did, int index, int value, const QByteArray& bytes = QByteArray())
    {
        m_buffer.fill('\0');
        m_buffer.replace(0, bytes.size(), bytes);
        return m_manager->setData(exdid(did, index), value, reinterpret_cast<uint8_t*>(m_buffer.data()));
    }
    bool withoutData(int did, int index, int value)
    {
        return m_manager->setData(exdid(did, index), value, nullptr);
    }

    static WvDid::sEXDID exdid(int did, int index)
    {
        WvDid::sEXDID e;
        e.did = quint16(did);
        e.index = quint16(index);
        return e;
    }
    static QByteArray le32(quint32 v)
    {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i) & 0xFF));
        return b;
    }
    static QByteArray padded(const QByteArray& text, int size)
    {
        return text.left(size) + QByteArray(qMax(0, size - int(text.size())), '\0');
    }

private:
    WvDataManager* m_manager;
    QByteArray m_buffer;
};
