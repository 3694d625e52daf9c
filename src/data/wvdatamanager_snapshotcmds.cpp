// Snapshot commands: online they become App DID writes to the console,
// offline the snapshot manager runs them against the simulator. Also the
// Target-key resolutions and the held-control searches of the key functions.
#include "wvdatamanager.h"

#include <QDebug>
#include <QLoggingCategory>

#include "app/zatta.h"
#include "app/zdatasettings.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvkeyhandler.h"

using DidAddress::address;

namespace {
constexpr int kNameBytes = 16;
constexpr int kCommentBytes = 32;
constexpr int kUserEntries = 128;
constexpr int kPresetNumberBase = 4096;
constexpr int kPresetNumberOffset = 3969;
constexpr int kKeyUserDid = 0xE005;
constexpr int kKeyMiscDid = 0xE006;
constexpr int kKeyGpioDid = 0xE009;
constexpr int kFootSwitchKey = 5;
constexpr int kSnapshotFunc = 1;
constexpr int kLibraryFunc = 23;

Q_LOGGING_CATEGORY(keyDebug, "key.debug")

// Latin-1 text cut or zero-padded to its field.
QByteArray latin1Field(const QString& text, int width)
{
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bytes;
}

QString userKeyName(int number)
{
    return QStringLiteral("USER KEY %1").arg(number, 3, 10, QLatin1Char('0'));
}

int param(const WvKeyAssign* assign, int n)
{
    return assign ? assign->param().value(n, -1) : -1;
}
} // namespace

// ---------------------------------------------------------------------------
// Store, recall, undo and redo

QString WvDataManager::storeSnapshot(int index, QString newName)
{
    qDebug() << "QString WvDataManager::storeSnapshot(int, QString)" << index << newName;
    if (!m_settings)
        return QString();
    if (!newName.isEmpty()) {
        if (!m_settings->isSnapshotNameUnique(newName, index)) {
            qDebug() << "要同名回避" << newName;
            return newName;
        }
        m_settings->setPendingStoreName(newName);
        qDebug() << "新しい名前" << newName;
    } else {
        const QString proposal = m_settings->makeStoreSnapshotName(index);
        if (!proposal.isEmpty()) {
            qDebug() << "要デフォルト名同名回避" << proposal;
            return proposal;
        }
    }
    if (isConsoleLinkOffline()) {
        if (ZDataSettings* data = ZDataSettings::instance())
            data->setLastRecallSnapshotNo(index);
        if (m_settings->storeSnapshot(index) == 0) {
            sendInt32(address(WvDid::KDID_LastSnapShotNo, 0), index);
            m_settings->setLastSnapshotIndex(index);
            if (!m_recalling)
                refreshUserKeyLedSnapshot();
        }
        return QString();
    }
    sendBytes(address(WvDid::KDID_AppSnapshotStoreRequest, 0),
              le32(index) + latin1Field(m_settings->pendingStoreName(), kNameBytes));
    return QString();
}

int WvDataManager::recallSnapshotAt(int index)
{
    Q_EMIT startRecallProcessing();
    if (!m_settings)
        return -1;
    m_settings->lastOperation = 0;
    m_settings->indexBeforeRecall = m_settings->lastSnapshotIndex();
    m_settings->editBeforeRecall = m_settings->edit();
    if (!isConsoleLinkOffline()) {
        sendBytes(address(WvDid::KDID_AppSnapshotRecallRequest, 0), le32(index));
        return 0;
    }
    const WvSnapShot* entry = m_settings->getSnapshot(index);
    if (!entry || entry->empty()) {
        qInfo().noquote() << QStringLiteral("recallSnapshot") << QStringLiteral(" no snapshot: ") << index;
    } else if (ZDataSettings* data = ZDataSettings::instance()) {
        data->setLastRecallSnapshotNo(index);
    }
    const int result = m_settings->recallSnapshot(index);
    if (result != 0)
        return result;
    sendInt32(address(WvDid::KDID_LastSnapShotNo, 0), index);
    m_settings->setLastSnapshotIndex(index);
    if (!m_recalling)
        refreshUserKeyLedSnapshot();
    m_settings->lastRecalledIndex = index;
    return 0;
}

int WvDataManager::recallSnapshot()
{
    if (!m_settings)
        return -1;
    return recallSnapshotAt(m_settings->currentSnapshotIndex());
}

namespace {
// Undo (kind 1) or redo (kind 2) of the last recall; online the console is asked as well.
int stepRecall(WvDataManager* manager, WvSettings* settings, int kind)
{
    Q_EMIT manager->startRecallProcessing();
    const int result = kind == 1 ? settings->recallUndoSnapshot() : settings->recallRedoSnapshot();
    if (result == 0) {
        const int index = kind == 1 ? settings->indexBeforeRecall : settings->lastRecalledIndex;
        settings->setLastSnapshotIndex(index);
        manager->sendInt32(address(WvDid::KDID_LastSnapShotNo, 0), index);
        settings->lastOperation = kind;
    }
    if (manager->isConsoleLinkOffline())
        return result;
    manager->sendUInt8(address(WvDid::KDID_AppSnapshotUndoRedoRequest, 0), kind);
    return 0;
}
} // namespace

int WvDataManager::undoSnapshotRecall()
{
    if (!m_settings)
        return -1;
    m_settings->editBeforeUndo = m_settings->edit();
    return stepRecall(this, m_settings, 1);
}

int WvDataManager::redoSnapshotRecall()
{
    return m_settings ? stepRecall(this, m_settings, 2) : -1;
}

// ---------------------------------------------------------------------------
// List edits

void WvDataManager::requestSnapshotDelete(int index)
{
    sendInt32(address(WvDid::KDID_AppSnapshotDeleteRequest, 0), index);
}

void WvDataManager::requestSnapshotLock(int index, int lock)
{
    sendInt8(address(WvDid::KDID_AppSnapshotLock, index), lock);
}

void WvDataManager::requestSnapshotRename(int index, const QString& name)
{
    QByteArray block(4, '\0');
    block[0] = char(index);
    sendBytes(address(WvDid::KDID_AppSnapshotRenameRequest, 0), block + latin1Field(name, kNameBytes));
}

void WvDataManager::requestSnapshotChangeComment(int index, const QString& comment)
{
    QByteArray block(4, '\0');
    block[0] = char(index);
    sendBytes(address(WvDid::KDID_AppSnapshotChangeCommentRequest, 0), block + latin1Field(comment, kCommentBytes));
}

void WvDataManager::requestSnapshotPaste(int source, int destination, const QString& name)
{
    QByteArray block(8, '\0');
    block[0] = char(source);
    block[4] = char(destination);
    sendBytes(address(WvDid::KDID_AppSnapshotPasteRequest, 0), block + latin1Field(name, kNameBytes));
}

void WvDataManager::getAppSnapshotSetting(int size)
{
    qDebug() << "void WvDataManager::getAppSnapshotSetting(qint32)" << size;
    // A count from the console never reads past the list it fills.
    size = qBound(0, size, m_settings ? int(m_settings->snapshotList().size()) : 0);
    const int version = Zatta::instance() ? Zatta::instance()->hontaiProtocolVersion() : 0;
    if (version == 256) {
        static constexpr int kItemDids[] = {
            WvDid::KDID_AppSnapshotName, WvDid::KDID_AppSnapshotComment, WvDid::KDID_AppSnapshotAttr,
            WvDid::KDID_AppSnapshotLock, WvDid::KDID_AppSnapshotEmpty,   WvDid::KDID_AppSnapshotPreset,
        };
        for (int i = 0; i < size; ++i) {
            for (int did : kItemDids)
                requestReadDid(address(did, i));
            flushReadRequests();
        }
    } else if (version >= 512) {
        for (int i = 0; i < size; ++i) {
            requestReadDid(address(WvDid::KDID_AppSnapshotListItem, i));
            if (i % 4 == 3)
                flushReadRequests();
        }
        requestReadDid(address(WvDid::KDID_AppSnapshotUndoRedoStatus, 0));
    }
    flushReadRequests();
    if (version == 256) {
        qDebug() << "m_application.requestEXRDBI(WvDid::makeDID(WvDid::DID::KDID_AppResultOne, 0));";
        requestReadDid(address(WvDid::KDID_AppResultOne, 0));
        flushReadRequests();
    }
}

// ---------------------------------------------------------------------------
// Target keys

int WvDataManager::handleRecallSnapshotEvent(const WvKeyAssign* target)
{
    if (!m_settings || !target)
        return -1;
    const int mode = param(target, 1);
    const int number = param(target, 2);
    qCDebug(keyDebug) << "Snapshot(Target Key): " << mode << number;
    int index = m_settings->currentSnapshotIndex();
    switch (mode) {
    case 1: index = m_settings->nextStoredSnapshotIndex(); break;
    case 2: index = m_settings->previousStoredSnapshotIndex(); break;
    case 3:
        if (number >= 1 && number <= kUserEntries)
            index = number - 1;
        else if (number > kPresetNumberBase)
            index = number - kPresetNumberOffset;
        else
            index = -1;
        break;
    default: break;
    }
    if (index < 0 || index >= m_settings->snapshotList().size())
        return -1;
    return index;
}

int WvDataManager::handleRecallUserKeyLibraryEvent(const WvKeyAssign* target)
{
    if (!m_libraryUserDefCon || !target)
        return -1;
    const int mode = param(target, 1);
    const int number = param(target, 2);
    qCDebug(keyDebug) << "UserKeyLibrary(Target Key): " << mode << number;
    const int size = int(m_libraryUserDefCon->entries().size());
    const int presets = m_libraryUserDefCon->presetCount();
    int index = -1;
    switch (mode) {
    case 1: index = m_libraryUserDefCon->nextStoredIndex(); break;
    case 2: index = m_libraryUserDefCon->previousStoredIndex(); break;
    case 3:
        if (number >= 1 && number <= kUserEntries)
            index = number - 1;
        else if (number > kPresetNumberBase && number <= presets + kPresetNumberBase)
            index = number - kPresetNumberOffset;
        if (index > presets + kUserEntries - 1)
            index = -1;
        break;
    default: index = m_libraryUserDefCon->lastUdcLibIndex(); break;
    }
    if (index < 0 || index >= size)
        return -1;
    return index;
}

namespace {
// Store target of a Target key: mode 0 the selected entry, 3 a user number; the
// entry last stored or recalled keeps its name (empty: default naming).
QPair<int, QString> storeTarget(int mode, int number, int selected, int last)
{
    QPair<int, QString> result{selected, QString()};
    switch (mode) {
    case 0:
        result.second = userKeyName(selected + 1);
        break;
    case 3:
        if (number < 1 || number > kUserEntries)
            return {-1, QString()};
        result = {number - 1, userKeyName(number)};
        break;
    case 1:
    case 2:
        return {-1, QString()};
    default:
        break;
    }
    if (result.first == last)
        result.second.clear();
    return result;
}
} // namespace

QPair<int, QString> WvDataManager::handleStoreSnapshotEvent(const WvKeyAssign* target)
{
    if (!m_settings || !target)
        return {-1, QString()};
    qCDebug(keyDebug) << "Snapshot(Target Key): " << param(target, 1) << param(target, 2);
    return storeTarget(param(target, 1), param(target, 2), m_settings->currentSnapshotIndex(),
                       m_settings->lastSnapshotIndex());
}

QPair<int, QString> WvDataManager::handleStoreUserKeyLibraryEvent(const WvKeyAssign* target)
{
    if (!m_libraryUserDefCon || !target)
        return {-1, QString()};
    qCDebug(keyDebug) << "UserKeyLibrary(Target Key): " << param(target, 1) << param(target, 2);
    const int last = m_libraryUserDefCon->lastUdcLibIndex();
    return storeTarget(param(target, 1), param(target, 2), last, last);
}

// ---------------------------------------------------------------------------
// Held controls

QList<int> WvDataManager::heldUserKeys() const
{
    QList<int> held;
    for (int key = 0; m_keyHandler && key < WvKeyHandler::kUserKeys; ++key) {
        if (m_keyHandler->isKeyPressed(kKeyUserDid, key))
            held.append(key);
    }
    return held;
}

namespace {
using Match = bool (*)(int func, int p0, int p1);

bool snapshotWithTarget(int func, int p0, int p1)
{
    return func == kSnapshotFunc && ((p0 == 1 && p1 == 4) || (p0 == 2 && p1 == 2));
}

bool libraryWithTarget(int func, int p0, int p1)
{
    return func == kLibraryFunc && ((p0 == 0 && p1 == 4) || (p0 == 1 && p1 == 2));
}

bool snapshotTarget(int func, int p0, int)
{
    return func == kSnapshotFunc && p0 == 3;
}

bool libraryTarget(int func, int p0, int)
{
    return func == kLibraryFunc && p0 == 2;
}

const WvKeyAssign* firstHeld(const WvDataManager* manager, Match match)
{
    const WvUserDefinedControls* controls = manager->userDefinedControls();
    const WvKeyHandler* keys = manager->keyHandler();
    if (!controls || !keys)
        return nullptr;
    auto matches = [match](const WvKeyAssign* a) {
        return a && match(a->keyFunc(), a->param().value(0, -1), a->param().value(1, -1));
    };
    for (int key : manager->heldUserKeys()) {
        const WvKeyAssign* a = controls->userKeyAssignAt(key);
        if (matches(a))
            return a;
    }
    if (keys->isKeyPressed(kKeyMiscDid, kFootSwitchKey) && matches(controls->footSwAt(0)))
        return controls->footSwAt(0);
    for (int n = 0; n < WvUserDefinedControls::kGpios; ++n) {
        if (keys->isKeyPressed(kKeyGpioDid, n) && matches(controls->gpioInAt(n)))
            return controls->gpioInAt(n);
    }
    return nullptr;
}
} // namespace

const WvKeyAssign* WvDataManager::findHeldSnapshotKeyWithTarget() const
{
    return firstHeld(this, snapshotWithTarget);
}

const WvKeyAssign* WvDataManager::findHeldLibraryKeyWithTarget() const
{
    return firstHeld(this, libraryWithTarget);
}

const WvKeyAssign* WvDataManager::findHeldSnapshotTargetKey() const
{
    return firstHeld(this, snapshotTarget);
}

const WvKeyAssign* WvDataManager::findHeldLibraryTargetKey() const
{
    return firstHeld(this, libraryTarget);
}
