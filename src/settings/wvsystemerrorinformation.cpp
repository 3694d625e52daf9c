#include "wvsystemerrorinformation.h"

#include <cstring>

#include <QtEndian>

#include <algorithm>

WvSystemErrorInformation::WvSystemErrorInformation(QObject* parent)
    : QObject(parent)
{
}

WvSystemErrorInformation::WvSystemErrorInformation(KvSyncClock* syncClock, KvSlotSetting* slot1,
                                                   KvSlotSetting* slot2, QObject* parent)
    : QObject(parent)
    , m_syncClock(syncClock)
    , m_slot1(slot1)
    , m_slot2(slot2)
{
}

WvSystemErrorInformation::~WvSystemErrorInformation() = default;

void WvSystemErrorInformationItem::readRecord(const uint8_t* r)
{
    const auto i32 = [r](int at) { return qFromLittleEndian<qint32>(r + at); };
    consoleIndex = i32(0);
    isRecoverd = r[4] & 1;
    const QDate date(qFromLittleEndian<quint16>(r + 5), r[7], r[8]);
    const QTime time(r[9], r[10], r[11]);
    const int offset = QDateTime::currentDateTime().offsetFromUtc() + i32(12);
    dateTime = QDateTime(date, time, Qt::OffsetFromUTC, offset);
    error = i32(16);
    type = i32(20);
    viewType = i32(24);
    additionalInfo1 = i32(28);
    additionalInfo2 = i32(32);
    additionalInfo3 = i32(36);
}

void WvSystemErrorInformation::clearHistories()
{
    Q_EMIT sig_requestCloseAlert();
    for (QObject* item : std::as_const(m_errorHistories))
        item->deleteLater();
    m_errorHistories.clear();
    Q_EMIT errorHistoriesChanged();
}

void WvSystemErrorInformation::errorInfoFromHontai(const uint8_t* record, int index)
{
    if (!record)
        return;
    auto* item = new WvSystemErrorInformationItem(this);
    item->readRecord(record);
    item->consoleIndex = index;
    m_errorHistories.append(item);
    Q_EMIT errorHistoriesChanged();
}

void WvSystemErrorInformation::errorPopupFromHontai(const uint8_t* record, qint16 index)
{
    if (!record)
        return;
    auto* item = new WvSystemErrorInformationItem(this);
    item->readRecord(record);
    item->consoleIndex = index;
    Q_EMIT alertChanged(item);
}

void WvSystemErrorInformation::errorInfoSort()
{
    std::stable_sort(m_errorHistories.begin(), m_errorHistories.end(), [](QObject* a, QObject* b) {
        return static_cast<WvSystemErrorInformationItem*>(a)->consoleIndex
            < static_cast<WvSystemErrorInformationItem*>(b)->consoleIndex;
    });
    Q_EMIT errorHistoriesChanged();
}

bool WvSystemErrorInformation::hasActiveError(std::initializer_list<int> errors) const
{
    for (QObject* o : m_errorHistories) {
        const auto* item = static_cast<const WvSystemErrorInformationItem*>(o);
        if (!item->isRecoverd && std::find(errors.begin(), errors.end(), item->error) != errors.end())
            return true;
    }
    return false;
}

void WvSystemErrorInformation::applyErrorState(const uint8_t* block, int size)
{
    if (!block)
        return;
    QByteArray state(kErrorStateSize, '\0');
    const qsizetype present = qMin(size, kErrorStateSize);
    std::memcpy(state.data(), block, size_t(present));
    if (state == m_errorState)
        return;
    m_errorState = state;
    Q_EMIT errorStateChanged();
}
