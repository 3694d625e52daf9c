// Snapshot and user-defined-control-library key functions: select, recall,
// store and undo from user keys, the foot switch and GPIO inputs, with the
// "+Target Key" pairing of two held controls.
#include "wvdatamanager.h"

#include <QDebug>
#include <QLoggingCategory>

#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvkeyassign.h"
#include "view/wvviewmanager.h"
#include "viewmodels/library/kvuserdefconlibraryviewmodel.h"

namespace {
Q_LOGGING_CATEGORY(keyFunctionDebug, "key.debug")

constexpr int kUserEntries = 128;
constexpr int kPresetNumberBase = 4096;
constexpr int kPresetNumberOffset = 3969;

enum SnapshotOp { SnapSelect = 0, SnapRecall = 1, SnapStore = 2, SnapTarget = 3, SnapUndoRedo = 4 };
enum LibraryOp { LibRecall = 0, LibStore = 1, LibTarget = 2, LibUndoRedo = 3 };

int param(const WvKeyAssign* assign, int n)
{
    return assign->param().value(n, -1);
}

QString userKeyName(int number)
{
    return QStringLiteral("USER KEY %1").arg(number, 3, 10, QLatin1Char('0'));
}

// Index of a snapshot number: 1-128 user entries, 4097 on presets.
int snapshotIndexOfNumber(int number)
{
    if (number >= 1 && number <= kUserEntries)
        return number - 1;
    if (number > kPresetNumberBase)
        return number - kPresetNumberOffset;
    return -1;
}

bool recallable(const WvSnapShot* entry)
{
    return entry && !entry->empty() && !entry->future();
}
} // namespace

// ---------------------------------------------------------------------------
// Snapshots

void WvDataManager::recallOrConfirmSnapshot(int index, bool checkModel)
{
    m_settings->setCurrentSnapshotIndex(index);
    if (m_preferences && m_preferences->snapShotRecallConfirmation()) {
        Q_EMIT openSnapshotRecallConfirmationPopup();
        return;
    }
    if (!checkModel) {
        recallSnapshotAt(index);
        return;
    }
    const int model = checkSnapshotModel();
    if (model == -1 || model == -2)
        Q_EMIT openSnapshotRecallAnotherModelPopup(model);
    else if (model == 0)
        recallSnapshotAt(index);
}

void WvDataManager::storeOrConfirmSnapshot(int index, const QString& name)
{
    const WvSnapShot* entry = m_settings->getSnapshot(index);
    if (entry->lock())
        return;
    if (entry->empty() || !m_preferences || !m_preferences->snapShotStoreConfirmation()) {
        storeSnapshot(index, name);
        m_settings->setCurrentSnapshotIndex(index);
    } else {
        Q_EMIT openSnapshotStoreConfirmationPopup(index, name);
    }
}

void WvDataManager::handleSnapshotKey(const WvKeyAssign* keyAssign)
{
    if (!m_settings)
        return;
    const int p0 = param(keyAssign, 0);
    const int p1 = param(keyAssign, 1);
    const int p2 = param(keyAssign, 2);
    qCDebug(keyFunctionDebug) << "Snapshot: " << p0 << ", " << p1 << ", " << p2;
    const int current = m_settings->currentSnapshotIndex();
    const int count = int(m_settings->snapshotList().size());

    switch (p0) {
    case SnapSelect: {
        int index = current;
        if (p1 == 0)
            index = current + 1 < count ? current + 1 : 0;
        else if (p1 == 1)
            index = current - 1 < 0 ? count - 1 : current - 1;
        else if (p1 == 2)
            index = snapshotIndexOfNumber(p2);
        m_settings->setCurrentSnapshotIndex(index);
        Q_EMIT m_settings->currentSnapshotIndexChangedFromUserDefinedControls(p1);
        break;
    }
    case SnapRecall: {
        int index = current;
        switch (p1) {
        case 1: index = m_settings->nextStoredSnapshotIndex(); break;
        case 2: index = m_settings->previousStoredSnapshotIndex(); break;
        case 3: index = snapshotIndexOfNumber(p2); break;
        case 4:
            if (const WvKeyAssign* target = findHeldSnapshotTargetKey()) {
                index = handleRecallSnapshotEvent(target);
            } else {
                m_pendingSnapshotKey = keyAssign;
                qDebug() << "+Target Key is not selected.1";
                return;
            }
            break;
        default: break;
        }
        if (index < 0 || index >= count || !recallable(m_settings->getSnapshot(index)))
            return;
        recallOrConfirmSnapshot(index, true);
        break;
    }
    case SnapStore: {
        int index = current;
        QString name;
        if (p1 == 0) {
            qDebug() << "void WvDataManager::handleSnapshotKey(const WvKeyAssign*)"
                     << m_settings->lastSnapshotIndex() << current;
            const WvSnapShot* entry = m_settings->getSnapshot(current);
            if (!entry) {
                qDebug() << "snapshot nullptr1";
                return;
            }
            if (current != m_settings->lastSnapshotIndex() || entry->empty())
                name = userKeyName(current + 1);
        } else if (p1 == 1) {
            if (p2 <= kUserEntries) {
                index = p2 - 1;
                const WvSnapShot* entry = m_settings->getSnapshot(index);
                if (!entry) {
                    qDebug() << "snapshot nullptr1";
                    return;
                }
                if (index != m_settings->lastSnapshotIndex() || !recallable(entry))
                    name = userKeyName(p2);
            } else {
                index = p2 - kPresetNumberOffset;
                name = QStringLiteral("USER KEY P%1").arg(p2 - kPresetNumberBase);
            }
        } else if (p1 == 2) {
            if (const WvKeyAssign* target = findHeldSnapshotTargetKey()) {
                const QPair<int, QString> resolved = handleStoreSnapshotEvent(target);
                if (resolved.first < 0)
                    return;
                index = resolved.first;
                name = resolved.second;
            } else {
                m_pendingSnapshotKey = keyAssign;
                qDebug() << "+Target Key is not selected.2";
                return;
            }
        }
        if (!m_settings->getSnapshot(index)) {
            qDebug() << "snapshot nullptr1";
            return;
        }
        storeOrConfirmSnapshot(index, name);
        break;
    }
    case SnapTarget: {
        const WvKeyAssign* held = findHeldSnapshotKeyWithTarget();
        if (!held || !m_pendingSnapshotKey) {
            m_pendingSnapshotKey = nullptr;
            qDebug() << "+Target Key is not selected.3";
            return;
        }
        if (param(held, 0) == SnapRecall) {
            const int index = handleRecallSnapshotEvent(keyAssign);
            if (index < 0 || index >= count || !recallable(m_settings->getSnapshot(index)))
                return;
            recallOrConfirmSnapshot(index, false);
        } else if (param(held, 0) == SnapStore) {
            const QPair<int, QString> resolved = handleStoreSnapshotEvent(keyAssign);
            if (resolved.first < 0)
                return;
            const WvSnapShot* entry = m_settings->getSnapshot(resolved.first);
            if (!entry) {
                qDebug() << "snapshot nullptr2";
                return;
            }
            if (entry->lock())
                qDebug() << "snapshot locked";
            else
                storeOrConfirmSnapshot(resolved.first, resolved.second);
        }
        break;
    }
    case SnapUndoRedo: {
        const int state = m_settings->recallUndoRedo();
        qDebug() << "Undo/Redo: " << state;
        if (state == 1)
            m_settings->recallUndoSnapshot();
        else if (state == 2)
            m_settings->recallRedoSnapshot();
        else
            qDebug() << "Both key (Undo/Redo) is not selected.";
        break;
    }
    default:
        break;
    }
    if (!m_recalling)
        refreshUserKeyLedSnapshot();
}

// ---------------------------------------------------------------------------
// User-defined-control library

namespace {
KvUserDefConLibraryViewModel* libraryViewModel(const WvViewManager* views, int screen)
{
    return views ? qobject_cast<KvUserDefConLibraryViewModel*>(
                       views->getViewModel(WvViewManager::KUserDefConLibraryView, screen))
                 : nullptr;
}
} // namespace

void WvDataManager::recallLibraryInView(int screen, int index)
{
    m_libraryUserDefCon->setRestoreListPosition(index);
    m_libraryUserDefCon->setLastUdcLibIndex(index);
    KvUserDefConLibraryViewModel* model = libraryViewModel(m_viewManager, screen);
    if (!model) {
        qDebug() << "void WvDataManager::recallLibraryInView(int, int)" << "no library view model" << screen;
        return;
    }
    model->setSelectedIndex(index);
    model->recallLibrary();
}

bool WvDataManager::storeLibraryInView(int screen, int index, const QString& name)
{
    KvUserDefConLibraryViewModel* model = libraryViewModel(m_viewManager, screen);
    if (!model) {
        qDebug() << "void WvDataManager::storeLibraryInView(int, int, QString)" << "no library view model" << screen;
        return false;
    }
    model->setSelectedIndex(index);
    return model->storeLibrary(name);
}

void WvDataManager::handleUserKeyLibraryKey(const WvKeyAssign* keyAssign)
{
    if (!m_libraryUserDefCon)
        return;
    WvLibraryUserDefCon* library = m_libraryUserDefCon;
    const int p0 = param(keyAssign, 0);
    const int p1 = param(keyAssign, 1);
    const int p2 = param(keyAssign, 2);
    qCDebug(keyFunctionDebug) << "UserkeyLibrary: " << p0 << ", " << p1 << ", " << p2;
    const int current = library->lastUdcLibIndex();
    const int size = int(library->entries().size());
    const int lastScreen = m_numScreens - 1;

    switch (p0) {
    case LibRecall: {
        int index = current;
        switch (p1) {
        case 1: index = library->nextStoredIndex(); break;
        case 2: index = library->previousStoredIndex(); break;
        case 3:
            if (p2 >= 1 && p2 <= kUserEntries)
                index = p2 - 1;
            else if (p2 > kPresetNumberBase && p2 <= library->presetCount() + kPresetNumberBase)
                index = p2 - kPresetNumberOffset;
            else
                return;
            break;
        case 4:
            if (const WvKeyAssign* target = findHeldLibraryTargetKey()) {
                index = handleRecallUserKeyLibraryEvent(target);
            } else {
                m_pendingLibraryKey = keyAssign;
                qDebug() << "+Target Key is not selected.4";
                return;
            }
            break;
        default: break;
        }
        if (index < 0 || index >= size || !recallable(library->entry(index)))
            return;
        recallLibraryInView(0, index);
        break;
    }
    case LibStore: {
        int index = current;
        QString name;
        if (p1 == 0) {
            qDebug() << "void WvDataManager::handleUserKeyLibraryKey(const WvKeyAssign*)" << current;
            const WvSnapShot* entry = library->entry(current);
            if (!entry) {
                qDebug() << "UserKeyLibrary nullptr1";
                return;
            }
            if (entry->empty() && !entry->future())
                name = userKeyName(current + 1);
        } else if (p1 == 1) {
            index = p2 - 1;
            if (index < 0 || index >= kUserEntries)
                return;
            const WvSnapShot* entry = library->entry(index);
            if (!entry) {
                qDebug() << "UserKeyLibrary nullptr1";
                return;
            }
            if (index != current || !recallable(entry))
                name = userKeyName(p2);
        } else if (p1 == 2) {
            if (const WvKeyAssign* target = findHeldLibraryTargetKey()) {
                const QPair<int, QString> resolved = handleStoreUserKeyLibraryEvent(target);
                if (resolved.first < 0)
                    return;
                index = resolved.first;
                name = resolved.second;
            } else {
                m_pendingLibraryKey = keyAssign;
                qDebug() << "+Target Key is not selected.5";
                return;
            }
        }
        const WvSnapShot* entry = library->entry(index);
        if (!entry) {
            qDebug() << "UserKeyLibrary nullptr1";
            return;
        }
        if (!entry->lock() && storeLibraryInView(lastScreen, index, name)) {
            library->setRestoreListPosition(index);
            library->setLastUdcLibIndex(index);
            storeLibraryInView(0, index, name);
        }
        break;
    }
    case LibTarget: {
        const WvKeyAssign* held = findHeldLibraryKeyWithTarget();
        if (!held || !m_pendingLibraryKey) {
            m_pendingLibraryKey = nullptr;
            qDebug() << "+Target Key is not selected.6";
            return;
        }
        if (param(held, 0) == LibRecall) {
            const int index = handleRecallUserKeyLibraryEvent(keyAssign);
            if (index < 0 || index >= size || !recallable(library->entry(index)))
                return;
            recallLibraryInView(lastScreen, index);
        } else if (param(held, 0) == LibStore) {
            const QPair<int, QString> resolved = handleStoreUserKeyLibraryEvent(keyAssign);
            if (resolved.first < 0)
                return;
            const WvSnapShot* entry = library->entry(resolved.first);
            if (!entry) {
                qDebug() << "UserKeyLibrary nullptr2";
                return;
            }
            if (entry->lock()) {
                qDebug() << "void WvDataManager::handleUserKeyLibraryKey(const WvKeyAssign*)"
                         << "UserKeyLibrary locked";
            } else {
                library->setRestoreListPosition(resolved.first);
                library->setLastUdcLibIndex(resolved.first);
                storeLibraryInView(0, resolved.first, resolved.second);
            }
        }
        break;
    }
    case LibUndoRedo:
        if (library->lastUndoRedoParameter().contains(true)) {
            if (KvUserDefConLibraryViewModel* model = libraryViewModel(m_viewManager, 0))
                model->undo_redo();
        }
        break;
    default:
        break;
    }
    if (!m_recalling)
        refreshUserKeyLedLibrary();
}
