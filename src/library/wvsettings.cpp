#include "wvsettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "library/wvfileio.h"
#include "library/wvsnapshot.h"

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

void WvSettings::setSnapshotListSize(int size)
{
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
