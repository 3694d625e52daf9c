#include "wvsystemerrorinformation.h"

#include <cstring>

#include <QDebug>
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
    for (auto& slot : m_referToOccuring)
        slot.clear();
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

// ---- errors raised and recovered by this system -------------------------------------

bool WvSystemErrorInformation::isRemovable(const WvSystemErrorInformationItem* item)
{
    if (item->isRecoverd)
        return true;
    switch (item->type) {
    case MANUAL_RECOVERY:
    case AUTOMATIC_RECOVERY:
    case AUTOMATIC_RECOVERY_AND_POPUP:
    case ALERT_AUTO_RECOVERY:
        return false;
    default:
        return true;
    }
}

// A full history gives up its newest removable entry; none removable, no room.
bool WvSystemErrorInformation::makeRoom()
{
    if (m_errorHistories.size() < kHistoryLimit)
        return true;
    for (qsizetype i = m_errorHistories.size() - 1; i >= 0; --i) {
        auto* item = static_cast<WvSystemErrorInformationItem*>(m_errorHistories.at(i));
        if (isRemovable(item)) {
            m_errorHistories.removeAt(i);
            for (auto& slot : m_referToOccuring)
                slot.removeAll(item);
            item->deleteLater();
            return true;
        }
    }
    return false;
}

bool WvSystemErrorInformation::raiseError(const QDateTime& dateTime, int error, int type, int occurringSlot,
                                          int viewType, int additionalInfo1, int additionalInfo2,
                                          int additionalInfo3)
{
    if (!makeRoom()) {
        qDebug() << "Could not record. Because the number of records has been exceeded.";
        return false;
    }
    const auto make = [&](QObject* parent) {
        auto* item = new WvSystemErrorInformationItem(parent);
        item->consoleIndex = -1;
        item->dateTime = dateTime;
        item->error = error;
        item->type = type;
        item->viewType = viewType;
        item->additionalInfo1 = additionalInfo1;
        item->additionalInfo2 = additionalInfo2;
        item->additionalInfo3 = additionalInfo3;
        return item;
    };
    // The history keeps its own item: the current alert is released when replaced.
    WvSystemErrorInformationItem* entry = make(this);
    m_errorHistories.append(entry);
    if (occurringSlot >= 0 && occurringSlot < kOccurringSlots)
        m_referToOccuring[occurringSlot].append(entry);

    if (m_currentAlert)
        m_currentAlert->deleteLater();
    m_currentAlert = make(this);
    if (type == ALERT_REPORT_TYPE)
        Q_EMIT alertChanged(m_currentAlert);
    return true;
}

bool WvSystemErrorInformation::recoverError(const QDateTime& dateTime, int error, int type, int occurringSlot,
                                            int viewType, int additionalInfo1, int additionalInfo2,
                                            int additionalInfo3)
{
    if (uint(occurringSlot) >= uint(kOccurringSlots)) {
        qDebug().noquote() << QString::asprintf("unknown OccurringError value:%d.", occurringSlot);
        return false;
    }
    for (WvSystemErrorInformationItem* item : std::as_const(m_referToOccuring[occurringSlot])) {
        item->isRecoverd = true;
        Q_EMIT item->isRecoverdChanged(true);
    }
    m_referToOccuring[occurringSlot].clear();
    return raiseError(dateTime, error, type, -1, viewType, additionalInfo1, additionalInfo2, additionalInfo3);
}

void WvSystemErrorInformation::deleteHistoryItem(int index)
{
    if (index < 0 || index >= m_errorHistories.size())
        return;
    auto* item = static_cast<WvSystemErrorInformationItem*>(m_errorHistories.at(index));
    if (!isRemovable(item))
        return;
    m_errorHistories.removeAt(index);
    for (auto& slot : m_referToOccuring)
        slot.removeAll(item);
    item->deleteLater();
    Q_EMIT errorHistoriesChanged();
}

void WvSystemErrorInformation::deleteAllHistoryItems()
{
    if (m_errorHistories.isEmpty())
        return;
    QList<QObject*> kept;
    for (QObject* o : std::as_const(m_errorHistories)) {
        auto* item = static_cast<WvSystemErrorInformationItem*>(o);
        if (isRemovable(item)) {
            for (auto& slot : m_referToOccuring)
                slot.removeAll(item);
            item->deleteLater();
        } else {
            kept.append(o);
        }
    }
    m_errorHistories = kept;
    Q_EMIT errorHistoriesChanged();
}

int WvSystemErrorInformation::unrecoveredCount() const
{
    int count = 0;
    for (QObject* o : m_errorHistories) {
        if (!static_cast<const WvSystemErrorInformationItem*>(o)->isRecoverd)
            ++count;
    }
    return count;
}

void WvSystemErrorInformation::setErrorCounts(int count)
{
    if (m_errorCounts == count)
        return;
    m_errorCounts = count;
    Q_EMIT errorCountsChanged();
}
