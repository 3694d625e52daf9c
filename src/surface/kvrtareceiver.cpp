#include "kvrtareceiver.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include "surface/wvmeterdata.h"
#include "surface/wvrtadata.h"

KvRtaReceiver::KvRtaReceiver(QObject* parent)
    : QObject(parent)
    , m_updateTimer(new QTimer(this))
    , m_sharedMemory(kSharedSize, '\0')
{
    for (int k = 0; k < kBlockMeterWords; ++k)
        setSharedWord(kBlockMeterOffset + 4 * k, 0xFFFFFFFFu);
    for (int s = 0; s < kChEditMeterSelWords; ++s)
        setChEditMeterSel(s, 0xFFFF, 0);
}

KvRtaReceiver::~KvRtaReceiver() = default;

void KvRtaReceiver::stopUpdateTimerIfActive()
{
    if (m_updateTimer->isActive())
        m_updateTimer->stop();
}

bool KvRtaReceiver::isUpdateTimerActive() const
{
    return m_updateTimer->isActive();
}

quint8 KvRtaReceiver::sharedByte(int offset) const
{
    if (offset < 0 || offset >= m_sharedMemory.size())
        return 0;
    return quint8(m_sharedMemory.at(offset));
}

quint32 KvRtaReceiver::sharedWord(int offset) const
{
    quint32 word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | sharedByte(offset + i);
    return word;
}

void KvRtaReceiver::setSharedByte(int offset, quint8 value)
{
    if (offset < 0 || offset >= m_sharedMemory.size())
        return;
    m_sharedMemory[offset] = char(value);
}

void KvRtaReceiver::setSharedWord(int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        setSharedByte(offset + i, quint8(value >> (8 * i)));
}

void KvRtaReceiver::setMixMode(const QList<bool>& table)
{
    if (table.size() < kMixModeFlags) {
        qDebug() << "void KvRtaReceiver::setMixMode(QList<bool>)" << "NG" << table.size();
        return;
    }
    quint8 bytes[3] = {};
    for (int i = 0; i < kMixModeFlags; ++i) {
        if (table.at(i))
            bytes[i / 8] |= quint8(1u << (i % 8));
    }
    for (int b = 0; b < 3; ++b)
        setSharedByte(kMixModeOffset + b, bytes[b]);
}

void KvRtaReceiver::setChEditMeterSel(int screen, ushort chid, uchar meterType)
{
    if (screen < 0 || screen >= kChEditMeterSelWords)
        return;
    setSharedWord(kChEditMeterSelOffset + 4 * screen, quint32(chid) << 16 | meterType);
}

void KvRtaReceiver::setBlockMeterIndex(int k, int left, int right)
{
    if (k < 0 || k >= kBlockMeterWords)
        return;
    setSharedWord(kBlockMeterOffset + 4 * k, quint32(right) << 16 | (quint32(left) & 0xFFFF));
}

void KvRtaReceiver::setMeterPointIndex(int p, int left, int right)
{
    if (p < 0 || p >= kMeterPointWords)
        return;
    setSharedWord(kMeterPointOffset + 4 * p, quint32(right) << 16 | (quint32(left) & 0xFFFF));
}

void KvRtaReceiver::decodeRtaBands(const QByteArray& packet, int start, bool twoChannels, int bands,
                                   WvRtaData* rta0, WvRtaData* rta1)
{
    static QMutex lock;
    QMutexLocker locker(&lock);
    const int stride = bands == 61 ? 128 : 64;
    WvRtaData* targets[2] = {rta0, rta1};
    for (int ch = 0; ch < (twoChannels ? 2 : 1); ++ch, start += stride) {
        if (start < 0 || qsizetype(start) + 2 * bands > packet.size())
            return;
        QList<double> levels;
        levels.reserve(bands);
        const auto* p = reinterpret_cast<const uchar*>(packet.constData()) + start;
        for (int j = 0; j < bands; ++j)
            levels.append(levelWordToDb(quint16(p[2 * j] | p[2 * j + 1] << 8)));
        if (targets[ch])
            targets[ch]->setBands(levels, -1);
    }
}

void KvRtaReceiver::startUpdateTimer()
{
    m_updateTimer->start();
}

void KvRtaReceiver::setMeterRtaStrs(const QStringList& lines)
{
    if (lines == m_meterRtaStrs)
        return;
    m_meterRtaStrs = lines;
    Q_EMIT meterRtaStrsChanged();
}
