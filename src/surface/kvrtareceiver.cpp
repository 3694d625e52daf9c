#include "kvrtareceiver.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#include "surface/wvmeterdata.h"
#include "surface/wvrtadata.h"

KvRtaReceiver::KvRtaReceiver(int screens, QObject* parent)
    : QObject(parent)
    , m_screenCount(screens)
{
    onStarted();
}

KvRtaReceiver::~KvRtaReceiver()
{
    stopUpdateTimerIfActive();
}

void KvRtaReceiver::onStarted()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_updateTimer) {
        m_updateTimer = new QTimer(this);
        m_updateTimer->setInterval(kTickMs);
        connect(m_updateTimer, &QTimer::timeout, this, &KvRtaReceiver::updateData);
    }
    m_updateTimer->start();
    // Zero-filled: bytes without a start value read as 0, never as leftovers.
    m_sharedMemory = QByteArray(kSharedSize, '\0');
    setSharedByte(kModelByte, m_screenCount == 2 ? 0 : 1);
    for (int k = 0; k < kBlockMeterWords; ++k)
        setSharedWord(kBlockMeterOffset + 4 * k, 0xFFFFFFFFu);
    for (int s = 0; s < kChEditMeterSelWords; ++s)
        setChEditMeterSel(s, 0xFFFF, 0);
}

void KvRtaReceiver::updateData()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_elapsedTime = now - m_lastTickTime;
    m_lastTickTime = now;
}

void KvRtaReceiver::startTimer()
{
    if (m_updateTimer)
        m_updateTimer->start();
}

void KvRtaReceiver::stopTimer()
{
    if (m_updateTimer)
        m_updateTimer->stop();
}

void KvRtaReceiver::stopUpdateTimerIfActive()
{
    if (m_updateTimer && m_updateTimer->isActive())
        m_updateTimer->stop();
}

bool KvRtaReceiver::isUpdateTimerActive() const
{
    return m_updateTimer && m_updateTimer->isActive();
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
        qDebug() << "void KvRtaReceiver::setMixMode(QList<bool>)" << "NG";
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
    const int stride = bands == 61 ? 128 : 64;
    const int channels = twoChannels ? 2 : 1;
    if (start < 0 || bands <= 0 || bands > stride / 2
        || qint64(start) + qint64(stride) * (channels - 1) + 2 * bands > packet.size()) {
        qDebug() << Q_FUNC_INFO << "section longer than the packet" << packet.size() << start << bands;
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        m_meterRtaStrs = QStringList(9, QString());
        WvRtaData* targets[2] = {rta0, rta1};
        const auto* p = reinterpret_cast<const uchar*>(packet.constData());
        for (int ch = 0; ch < channels; ++ch, start += stride) {
            QList<double> levels;
            levels.reserve(bands);
            for (int j = 0; j < bands; ++j) {
                const quint16 w = quint16(p[start + 2 * j] | p[start + 2 * j + 1] << 8);
                levels.append(levelWordToDb(w));
                if (j < 31) {
                    const qint16 s = qint16(w);
                    QString& line = m_meterRtaStrs[(ch == 0 ? 0 : 5) + j / 8];
                    line += QStringLiteral("%1 ").arg(int(s), 4, 16, QLatin1Char('0'));
                }
            }
            if (targets[ch])
                targets[ch]->setBands(levels, m_elapsedTime);
        }
    }
    Q_EMIT meterRtaStrsChanged();
}

void KvRtaReceiver::debugDumpSharedMemory() const
{
    qDebug() << Q_FUNC_INFO;
    qDebug() << m_sharedMemory.mid(kDumpOffset, kDumpSize).toHex();
}
