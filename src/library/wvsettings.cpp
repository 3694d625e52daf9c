#include "wvsettings.h"

#include "model/wvmodule.h"
#include "model/wvresourcepool.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "settings/kvpreferencessetting.h"
#include "sysdata/kvparseriff.h"
#include "library/wvfileio.h"
#include "library/wvsnapshot.h"
#include "link/wvlibrarychunkdata2.h"
#include "did/wvdid.h"
#include "did/kvdidbank.h"
#include "library/wvfilenameinfo.h"
#include "link/wvlibrarychunkdata2.h"

namespace {
const char kUserSnapshotFolder[] = "UserPartition_Root/media/emmc/library/snapshot/user01/";
const char kPresetSnapshotFolder[] = "SystemPartition_Root/library/snapshot/preset";
} // namespace

WvSettings::WvSettings(WvDataManager* manager)
    : QObject(manager)
    , m_manager(manager)
{
}

WvSettings::~WvSettings() = default;

void WvSettings::setDataManager(WvDataManager* manager)
{
    m_manager = manager;
}

void WvSettings::updateModuleSafeEnable()
{
    bool enable = false;
    for (const int chid : WvResourcePool::creationList()) {
        const WvModule* module = m_manager ? m_manager->moduleByChid(chid) : nullptr;
        if (module && module->chid() == chid && module->param(WvDid::KDID_ModuleRecallSafeStatus) != 0) {
            enable = true;
            break;
        }
    }
    if (enable == m_moduleSafeEnable)
        return;
    m_moduleSafeEnable = enable;
    Q_EMIT moduleSafeEnableChanged();
}

void WvSettings::setSnapshotListSize(int size)
{
    // A size from the console is bounded so a broken record cannot exhaust memory.
    size = qMin(size, kMaxSnapshots);
    if (size <= m_snapshots.size())
        return;
    while (m_snapshots.size() < size) {
        auto* entry = new WvSnapShot(this);
        // User entries 1-128 come first, the presets are numbered from 1 after them.
        const int index = int(m_snapshots.size());
        entry->setNumber(index < kSnapshotCount ? index + 1 : index - kSnapshotCount + 1);
        m_snapshots.append(entry);
    }
    Q_EMIT snapshotListChanged();
}

WvSnapShot* WvSettings::getSnapshot(int index) const
{
    if (index < 0 || index >= m_snapshots.size())
        return nullptr;
    return static_cast<WvSnapShot*>(m_snapshots.at(index));
}

void WvSettings::setRecallUndoRedo(int status)
{
    m_recallUndoRedo = status;
    Q_EMIT recallUndoRedoChanged(status);
}

void WvSettings::setEdit(bool edit)
{
    if (m_edit == edit)
        return;
    m_edit = edit;
    Q_EMIT editChanged();
}

QString WvSettings::snapshotFilePath(int index) const
{
    const QString root = WvFileIO::rootFolder();
    if (index == -1)
        return root + QStringLiteral("snapshotUndoBuffer");
    if (index == -2)
        return root + QStringLiteral("snapshotRedoBuffer");
    const WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->fileName().isEmpty())
        return QString();
    if (entry->preset())
        return root + QLatin1String(kPresetSnapshotFolder) + modelPathWord + QLatin1Char('/') + entry->fileName();
    return root + QLatin1String(kUserSnapshotFolder) + entry->fileName();
}

int WvSettings::getSnapshotData(int index, QByteArray& data)
{
    const QString path = snapshotFilePath(index);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "The file load failed" << path;
        return -1;
    }
    data = file.readAll();
    return 0;
}

namespace {
// The entry's name goes into its file name: only characters that keep the file
// inside the snapshot folder survive.
QString fileNameOf(int number, const QString& name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
                    ? c
                    : QLatin1Char('_');
    return QStringLiteral("%1_00_%2.snp7").arg(number, 3, 10, QLatin1Char('0')).arg(safe);
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qDebug() << "The file load failed" << path;
        return false;
    }
    return true;
}
} // namespace

int WvSettings::saveSnapshotData(int index, QByteArray& image)
{
    if (index == -1 || index == -2)
        return writeWhole(snapshotFilePath(index), image) ? 0 : -1;
    WvSnapShot* entry = getSnapshot(index);
    if (index < 0 || index >= kSnapshotCount || !entry)
        return -1;
    const QString oldPath = snapshotFilePath(index);
    if (!entry->empty() && !oldPath.isEmpty() && QFileInfo::exists(oldPath) && !QFile::remove(oldPath))
        return -1;
    entry->setLock(false);
    entry->set_name(m_pendingStoreName);
    m_pendingStoreName.clear();
    QByteArray comment;
    int offset = 0;
    WvLibraryChunkData2 chunks(m_manager);
    entry->setComment(chunks.findItemById(WvDid::KDID_SnapShotComment, image, offset, comment) >= 0
                          ? QString::fromUtf8(comment.constData(), int(qstrnlen(comment.constData(), comment.size())))
                          : QString());
    entry->setAttribute(QStringLiteral("00"));
    entry->setEmpty(false);
    entry->setFileName(fileNameOf(index + 1, entry->name()));
    const bool made = writeWhole(snapshotFilePath(index), image);
    qDebug() << "createLibFile:" << (made ? "true" : "false");
    if (!made) {
        entry->setFileName(QString());
        entry->setEmpty(true);
    }
    return made ? 1 : 0;
}

int WvSettings::setRecallSnapshotIndex(int index)
{
    if (index < 0 || index >= m_snapshots.size())
        index = -1;
    if (index != m_recallSnapshotIndex) {
        m_recallSnapshotIndex = index;
        Q_EMIT recallSnapshotIndexChanged();
    }
    return 0;
}

void WvSettings::setLastSnapshotIndex(int index)
{
    if (m_lastSnapshotIndex == index)
        return;
    m_lastSnapshotIndex = index;
    Q_EMIT lastSnapshotIndexChanged();
}

void WvSettings::setRecallSnapshotIndexIfValid(int index)
{
    if (index < -1 || index >= m_snapshots.size() || m_recallSnapshotIndex == index)
        return;
    m_recallSnapshotIndex = index;
    Q_EMIT recallSnapshotIndexChanged();
}

void WvSettings::setStoreSnapshotIndex(int index)
{
    if (index < 0 || index >= m_snapshots.size() || m_storeSnapshotIndex == index)
        return;
    m_storeSnapshotIndex = index;
    Q_EMIT storeSnapshotIndexChanged();
}

void WvSettings::setSnapshotPresetNum(int count)
{
    if (m_snapshotPresetNum == count)
        return;
    m_snapshotPresetNum = count;
    Q_EMIT snapshotPresetNumChanged();
}

int WvSettings::setCurrentSnapshotIndex(int index)
{
    if (index < 0 || index >= m_snapshots.size())
        return -1;
    if (m_currentSnapshotIndex == index)
        return 0;
    m_currentSnapshotIndex = index;
    Q_EMIT currentSnapshotIndexChanged();
    if (m_manager)
        m_manager->sendUInt32(quint32(WvDid::KDID_AppSnapshotCurrentIndex) << 16, uint(index));
    return 0;
}

int WvSettings::pasteSnapshot(int source, int target, const QString& name)
{
    WvSnapShot* from = getSnapshot(source);
    WvSnapShot* to = getSnapshot(target);
    if (!from || !to)
        return -1;
    to->set_name(name);
    to->setComment(from->comment());
    to->setAttribute(from->attribute());
    to->setEmpty(from->empty());
    return 0;
}

void WvSettings::completePaste(int source)
{
    Q_EMIT pasteCompleted(source);
}

int WvSettings::deleteSnapshot(int index)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry)
        return -1;
    entry->set_name(QString());
    entry->setComment(QString());
    entry->setAttribute(QString());
    entry->setEmpty(true);
    return 0;
}

void WvSettings::completeDelete()
{
    Q_EMIT deleteCompleted();
}

int WvSettings::renameSnapshot(int index, const QString& name)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->lock())
        return -1;
    entry->set_name(name);
    return 0;
}

int WvSettings::changeSnapshotComment(int index, const QString& comment)
{
    WvSnapShot* entry = getSnapshot(index);
    if (!entry || entry->lock())
        return -1;
    entry->setComment(comment);
    return 0;
}

void WvSettings::setUndoRedoPending(int state, bool savedEdit)
{
    m_undoRedoPending = state;
    if (state == 1)
        m_savedEditUndo = savedEdit;
    else if (state == 2)
        m_savedEditRedo = savedEdit;
}

void WvSettings::setParameterSafe(int item, int value)
{
    if (item < 0 || item >= m_parameterSafe.size() || m_parameterSafe.at(item) == value)
        return;
    m_parameterSafe[item] = value;
    Q_EMIT parameterSafeChanged();
}

void WvSettings::setProcType(int type)
{
    if (m_procType == type)
        return;
    m_procType = type;
    Q_EMIT procTypeChanged(type);
}

void WvSettings::setProcResult(int result)
{
    if (m_procResult == result)
        return;
    m_procResult = result;
    Q_EMIT procResultChanged(result);
}

// ---- reload after an all-system-data load -----------------------------------------

void WvSettings::loadUserSnapshots()
{
    if (m_snapshots.size() < kSnapshotCount)
        setSnapshotListSize(kSnapshotCount);
    for (int i = 0; i < kSnapshotCount; ++i) {
        WvSnapShot* entry = getSnapshot(i);
        entry->setEmpty(true);
        entry->setLock(false);
        entry->setPreset(false);
        entry->setFileName(QString());
    }
    const QString folder = WvFileIO::rootFolder() + QLatin1String(kUserSnapshotFolder);
    QDir().mkpath(folder);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        WvFileNameInfo parsed;
        parsed.userBank = true;
        parsed.parse(info);
        if (!parsed.isValid(QStringLiteral("snp"), QString()))
            continue;
        parsed.checkVersion(QStringLiteral("snp"));
        parsed.applyTo(getSnapshot(parsed.number == 0 ? 0 : parsed.number - 1));
    }
    // Comments live in the files' comment item.
    WvLibraryChunkData2 codec(m_manager);
    for (int i = 0; i < m_snapshots.size(); ++i) {
        QByteArray image;
        if (getSnapshotData(i, image) != 0)
            continue;
        int offset = 0;
        QByteArray comment;
        if (codec.findItemById(0xF230, image, offset, comment) >= 0) {
            const int nul = comment.indexOf('\0');
            getSnapshot(i)->setComment(QString::fromUtf8(nul < 0 ? comment : comment.left(nul)));
        }
    }
    Q_EMIT snapshotListChanged();
}

void WvSettings::syncListToBank()
{
    if (!g_didbank)
        return;
    g_didbank->setSnapshotListSize(int(m_snapshots.size()));
    for (int i = 0; i < m_snapshots.size(); ++i) {
        const WvSnapShot* entry = getSnapshot(i);
        const bool empty = entry->empty();
        g_didbank->forceInsert_snapshotName(i, empty ? QString() : entry->name());
        g_didbank->forceInsert_snapshotComment(i, empty ? QString() : entry->comment());
        g_didbank->forceInsert_snapshotAttr(i, empty ? QString() : entry->attribute());
        g_didbank->forceInsert_snapshotLock(i, !empty && entry->lock());
        g_didbank->forceInsert_snapshotEmpty(i, empty);
        g_didbank->forceInsert_snapshotPreset(i, entry->preset());
        g_didbank->forceInsert_snapshotFuture(i, entry->future());
    }
}
