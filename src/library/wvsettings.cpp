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
    while (m_snapshots.size() < size)
        m_snapshots.append(new WvSnapShot(this));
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

int WvSettings::saveSnapshotData(int index, QByteArray& image)
{
    if (index < -2 || index >= m_snapshots.size())
        return -1;
    // Entries get their file names from the store naming; an entry without one has nowhere to go yet.
    const QString path = snapshotFilePath(index);
    if (path.isEmpty()) {
        qDebug() << "saveSnapshotData: no file for entry" << index;
        return -1;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        qDebug() << "The file load failed" << path;
        return -1;
    }
    if (WvSnapShot* entry = getSnapshot(index))
        entry->setEmpty(false);
    return 0;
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

void WvSettings::setCurrentSnapshotIndex(int index)
{
    if (index < 0 || index >= m_snapshots.size() || m_currentSnapshotIndex == index)
        return;
    m_currentSnapshotIndex = index;
    Q_EMIT currentSnapshotIndexChanged();
    if (m_manager)
        m_manager->sendUInt32(quint32(WvDid::KDID_AppSnapshotCurrentIndex) << 16, uint(index));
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

int WvSettings::recallSnapshotPrivate(int index)
{
    const QString path = snapshotFilePath(index);
    KvParseRiff* reader = m_manager ? m_manager->parseRiff() : nullptr;
    if (path.isEmpty() || !reader)
        return -1;
    const KvPreferencesSetting* preferences = m_manager->preferencesObject();
    reader->setOnAirTally(preferences && preferences->status_OATallyInput());
    reader->execParseRiffFile(path);
    return 0;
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
