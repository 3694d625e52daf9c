// Store, recall, undo and redo of the snapshot manager, the searches of the
// user keys and the name proposals of a store.
#include "wvsettings.h"

#include "wvsnapshot.h"

#include <QDebug>
#include <QMetaObject>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "link/wvsnapshotstoreproc.h"
#include "sim/zhardsim.h"
#include "settings/kvpreferencessetting.h"
#include "sysdata/kvparseriff.h"

using DidAddress::address;

namespace {
constexpr int kUserEntries = 128;
constexpr int kMaxNameLength = 16;
constexpr int kProcNone = 0;
constexpr int kProcStore = 1;
constexpr int kProcUndoBuffer = 2;
constexpr int kProcRedoBuffer = 3;
constexpr int kProcRecall = 4;
} // namespace

// ---------------------------------------------------------------------------
// Names

bool WvSettings::isSnapshotNameUnique(const QString& name, int index) const
{
    for (int i = 0; i < m_snapshots.size(); ++i) {
        const auto* entry = qobject_cast<const WvSnapShot*>(m_snapshots.at(i));
        if (i != index && entry && entry->name() == name)
            return false;
    }
    return true;
}

int WvSettings::splitNameSuffix(const QString& name, QString& base, int& number, QChar& letter)
{
    base = name;
    number = -1;
    letter = QChar();
    const int n = name.size();
    if (n >= 4 && name.at(n - 4) == QLatin1Char('_')) {
        const QChar last = name.at(n - 1);
        if (name.at(n - 3).isDigit() && name.at(n - 2).isDigit() && last >= QLatin1Char('a')
            && last <= QLatin1Char('z')) {
            base = name.left(n - 3);
            number = name.mid(n - 3, 2).toInt();
            letter = last;
            return 2;
        }
        return 0;
    }
    if (n >= 3 && name.at(n - 3) == QLatin1Char('_') && name.at(n - 2).isDigit() && name.at(n - 1).isDigit()) {
        base = name.left(n - 2);
        number = name.right(2).toInt();
        return 1;
    }
    return 0;
}

bool WvSettings::appendNextNumberSuffix(QString& name) const
{
    const QString base = name + QLatin1Char('_');
    int next = 0;
    for (QObject* o : m_snapshots) {
        const auto* entry = qobject_cast<const WvSnapShot*>(o);
        QString entryBase;
        int number = -1;
        QChar letter;
        if (!entry || splitNameSuffix(entry->name(), entryBase, number, letter) != 1 || entryBase != base
            || number < next)
            continue;
        if (number == 99)
            return false;
        next = number + 1;
    }
    name = base + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
    return true;
}

bool WvSettings::appendNextLetterSuffix(QString& name) const
{
    QString base;
    int digits = -1;
    QChar none;
    if (splitNameSuffix(name, base, digits, none) != 1)
        return false;
    QChar next = QLatin1Char('a');
    for (QObject* o : m_snapshots) {
        const auto* entry = qobject_cast<const WvSnapShot*>(o);
        QString entryBase;
        int number = -1;
        QChar letter;
        if (!entry || splitNameSuffix(entry->name(), entryBase, number, letter) != 2 || entryBase != base
            || number != digits || letter < next)
            continue;
        if (letter == QLatin1Char('z'))
            return false;
        next = QChar(letter.unicode() + 1);
    }
    name += next;
    return true;
}

bool WvSettings::makeUniqueName(QString& name) const
{
    QString base;
    int number = -1;
    QChar letter;
    bool suffixed = false;
    switch (splitNameSuffix(name, base, number, letter)) {
    case 0: suffixed = appendNextNumberSuffix(name); break;
    case 1: suffixed = appendNextLetterSuffix(name); break;
    default: return false;
    }
    return suffixed && name.size() <= kMaxNameLength;
}

QString WvSettings::makeStoreSnapshotName(int index)
{
    const WvSnapShot* last = getSnapshot(m_lastSnapshotIndex);
    if (!last)
        qDebug() << "fatal error!" << m_lastSnapshotIndex;
    QString name = last ? last->name() : QString();
    if (name.isEmpty())
        name = QStringLiteral("Snapshot");
    if (index == m_lastSnapshotIndex || makeUniqueName(name)) {
        m_pendingStoreName = name;
        return QString();
    }
    return name;
}

// ---------------------------------------------------------------------------
// Store

void WvSettings::releaseProc()
{
    if (!m_runningProc)
        return;
    m_runningProc->disconnect(this);
    m_runningProc->deleteLater();
    m_runningProc = nullptr;
}

void WvSettings::markStoredOffline()
{
    if (!m_manager || !m_manager->isConsoleLinkOffline())
        return;
    m_manager->sendUInt8(address(WvDid::KDID_SnapShotDirtyFlag, 0), 0);
    setEdit(false);
}

int WvSettings::storeSnapshot(int index)
{
    if (index < -2)
        return -1;
    // The undo and redo buffers are stored in any case.
    if (index >= 0 && m_manager && m_manager->appInOperationFlag())
        return -1;
    if (index >= m_snapshots.size() || m_procType != kProcNone)
        return -1;
    auto* proc = new WvSnapshotStoreProc(m_manager, this);
    if (m_manager)
        m_manager->appSetInOperationFlag(true, QStringLiteral("storeSnapshot"));
    proc->setSnapshotIndex(index);
    m_runningProc = proc;
    const int started = proc->start();
    if (started != 0) {
        releaseProc();
        setProcType(kProcNone);
        if (index >= 0)
            setStoreSnapshotIndex(index);
        return started;
    }
    setProcResult(1);
    if (index == -1) {
        setProcType(kProcUndoBuffer);
        connect(proc, &WvSnapshotStoreProc::complete, this, &WvSettings::recallSnapshotPrivate);
    } else if (index == -2) {
        setProcType(kProcRedoBuffer);
        connect(proc, &WvSnapshotStoreProc::complete, this, &WvSettings::recallUndoSnapshotPrivate);
    } else {
        setProcType(kProcStore);
        connect(proc, &WvSnapshotStoreProc::complete, this, &WvSettings::storeSnapshotComplete);
        setStoreSnapshotIndex(index);
    }
    markStoredOffline();
    return started;
}

void WvSettings::storeSnapshotComplete(int error)
{
    releaseProc();
    setProcResult(error);
    setProcType(kProcNone);
    Q_EMIT completeStore();
    if (m_manager)
        m_manager->appSetInOperationFlag(false, QStringLiteral("storeSnapshotComplete"));
}

// ---------------------------------------------------------------------------
// Recall, undo and redo

int WvSettings::recallSnapshot(int index)
{
    if (index < 0 || index >= m_snapshots.size()) {
        qDebug() << "ng1" << index << m_snapshots.size();
        return -1;
    }
    if (m_procType != kProcNone) {
        qDebug() << "ng2" << m_procType;
        return -1;
    }
    if (m_manager && m_manager->appInOperationFlag())
        return -1;
    if (m_manager) {
        m_manager->appSetInOperationFlag(true, QStringLiteral("recallSnapshot"));
        m_manager->setIsSnapshotRecalling(true);
    }
    m_pendingRecallIndex = index;
    // The snapshot screens mark the entry being recalled.
    setRecallSnapshotIndex(index);
    storeSnapshot(-1);
    markStoredOffline();
    return 0;
}

QString WvSettings::recallFilePath(int index) const
{
    const WvSnapShot* entry = getSnapshot(index);
    if (entry && entry->preset()) {
        // Every preset recalls the model's built-in initial data.
        return ZHardSim::snapshotTemplatePath(m_manager ? m_manager->numScreens() : 0);
    }
    return snapshotFilePath(index);
}

int WvSettings::recallSnapshotPrivate(int error)
{
    if (m_procType == kProcUndoBuffer) {
        releaseProc();
        setProcResult(error);
        setProcType(kProcNone);
        if (error != 0)
            qDebug() << "recallSnapshotPrivate" << "undo buffer store failed" << error;
    } else if (m_procType != kProcNone) {
        qDebug() << "ng m_procType" << m_procType;
        return -1;
    }
    const QString path = recallFilePath(m_pendingRecallIndex);
    KvParseRiff* reader = m_manager ? m_manager->parseRiff() : nullptr;
    if (reader) {
        const KvPreferencesSetting* preferences = m_manager->preferencesObject();
        reader->setOnAirTally(preferences && preferences->status_OATallyInput());
    }
    setProcResult(1);
    setProcType(kProcRecall);
    QMetaObject::invokeMethod(this, "recallSnapshotComplete", Qt::QueuedConnection, Q_ARG(int, 0));
    if (reader && !path.isEmpty())
        reader->execParseRiffFile(path);
    if (m_pendingRecallIndex < 0) {
        const bool undo = m_pendingRecallIndex == -1;
        setRecallUndoRedo(undo ? 2 : 1);
        setRecallSnapshotIndex(-1);
        if (undo)
            Q_EMIT completeUndo();
        else
            Q_EMIT completeRedo();
    } else {
        setRecallUndoRedo(1);
        Q_EMIT completeRecall();
    }
    if (m_manager) {
        m_manager->sendUInt8(address(WvDid::KDID_AppSnapshotUndoRedoStatus, 0), quint8(m_recallUndoRedo));
        m_manager->recallCompleteHook();
    }
    return 0;
}

void WvSettings::recallSnapshotComplete(int error)
{
    releaseProc();
    setProcResult(error);
    setProcType(kProcNone);
    if (m_manager)
        m_manager->appSetInOperationFlag(false, QStringLiteral("recallSnapshotComplete"));
}

int WvSettings::recallUndoSnapshot()
{
    if (m_procType != kProcNone)
        return -1;
    storeSnapshot(-2);
    if (m_manager)
        m_manager->setIsSnapshotRecalling(true);
    return 0;
}

int WvSettings::recallUndoSnapshotPrivate(int error)
{
    if (m_procType != kProcRedoBuffer)
        return -1;
    releaseProc();
    setProcResult(error);
    setProcType(kProcNone);
    m_pendingRecallIndex = -1;
    return recallSnapshotPrivate(0);
}

int WvSettings::recallRedoSnapshot()
{
    if (m_procType != kProcNone)
        return -1;
    if (m_manager)
        m_manager->setIsSnapshotRecalling(true);
    m_pendingRecallIndex = -2;
    QMetaObject::invokeMethod(this, "recallSnapshotPrivate", Qt::QueuedConnection, Q_ARG(int, 0));
    return 0;
}

// ---------------------------------------------------------------------------
// User-key searches

int WvSettings::storedSnapshotFrom(int step) const
{
    const int count = qMin(kUserEntries, int(m_snapshots.size()));
    if (count == 0)
        return -1;
    const int current = m_currentSnapshotIndex;
    // A preset starts the search at the near end of the user entries.
    int index = current >= 0 && current < count ? current : (step > 0 ? -1 : count);
    for (int n = 0; n < count; ++n) {
        index = ((index + step) % count + count) % count;
        if (index == current)
            return -1;
        const auto* entry = qobject_cast<const WvSnapShot*>(m_snapshots.at(index));
        if (entry && !entry->empty())
            return index;
    }
    return -1;
}

int WvSettings::nextStoredSnapshotIndex() const
{
    return storedSnapshotFrom(1);
}

int WvSettings::previousStoredSnapshotIndex() const
{
    return storedSnapshotFrom(-1);
}
