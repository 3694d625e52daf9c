#include "wvlibrarycommon.h"

#include "data/wvdatamanager.h"
#include "library/wvsnapshot.h"
#include "library/wvfileio.h"
#include "library/wvfilenameinfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

WvLibraryCommon::WvLibraryCommon(int kind, WvDataManager* manager, QObject* parent)
    : QObject(parent ? parent : manager)
    , m_manager(manager)
    , m_kind(kind)
    , m_fileKind(kind)
{
}

WvLibraryCommon::~WvLibraryCommon() = default;

void WvLibraryCommon::setSize(int size)
{
    // A size from the console is bounded so a broken record cannot exhaust memory.
    size = qMin(size, kMaxEntries);
    if (size <= m_size)
        return;
    m_size = size;
    while (m_entries.size() < size)
        m_entries.append(new WvSnapShot(this));
    Q_EMIT sizeChanged();
    Q_EMIT entriesChanged();
}

WvSnapShot* WvLibraryCommon::entry(int index) const
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return static_cast<WvSnapShot*>(m_entries.at(index));
}

void WvLibraryCommon::setUndoOrRedo(int value)
{
    if (m_undoOrRedo == value)
        return;
    m_undoOrRedo = value;
    Q_EMIT undoOrRedoChanged();
}

void WvLibraryCommon::setUndoRedoChannelId(int chid)
{
    if (m_undoRedoChannelId == chid)
        return;
    m_undoRedoChannelId = chid;
    Q_EMIT undoRedoChannelIdChanged();
}

namespace {
struct FileKind
{
    const char* folder;
    const char* suffix;
};
// Folder and file suffix of each file-store kind 1-10.
const FileKind kFileKinds[] = {
    {"comp", "cml"}, {"effect", "fxl"}, {"eq", "eql"}, {"gate", "gtl"}, {"geq", "gel"},
    {"module_fxrtn", "mfl"}, {"module_input", "mil"}, {"module_output", "mol"}, {"snapshot", "snp7"},
    {"userdefcon", "udl"},
};
} // namespace

void WvLibraryCommon::loadUserBank()
{
    if (m_fileKind < 1 || m_fileKind > 10) {
        qDebug() << "loadUserBank: no file kind for library" << m_kind;
        return;
    }
    const FileKind& kind = kFileKinds[m_fileKind - 1];
    if (m_size < kUserEntries)
        setSize(kUserEntries);
    for (int i = 0; i < kUserEntries; ++i) {
        entry(i)->setEmpty(true);
        entry(i)->setLock(false);
    }
    const QString folder = bankFolder(false);
    QDir().mkpath(folder);
    const QString suffix = QLatin1String(kind.suffix);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        WvFileNameInfo parsed;
        parsed.userBank = true;
        parsed.parse(info);
        if (!parsed.isValid(suffix, QString()))
            continue;
        parsed.checkVersion(suffix);
        parsed.applyTo(entry(parsed.number == 0 ? 0 : parsed.number - 1));
    }
    Q_EMIT entriesChanged();
}

QString WvLibraryCommon::bankFolder(bool preset) const
{
    if (m_fileKind < 1 || m_fileKind > 10)
        return QString();
    const QLatin1String folder(kFileKinds[m_fileKind - 1].folder);
    if (preset)
        return WvFileIO::rootFolder() + QStringLiteral("SystemPartition_Root/library/") + folder
               + QStringLiteral("/preset");
    return WvFileIO::rootFolder() + QStringLiteral("UserPartition_Root/media/emmc/library/") + folder
           + QStringLiteral("/user01");
}

bool WvLibraryCommon::isNameUnique(const QString& name, int index) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const WvSnapShot* e = entry(i);
        if (i != index && !e->empty() && e->name() == name)
            return false;
    }
    return true;
}

int WvLibraryCommon::readLibraryData(int index, QByteArray& data) const
{
    const WvSnapShot* e = entry(index);
    const QString folder = e ? bankFolder(e->preset()) : QString();
    if (folder.isEmpty() || e->fileName().isEmpty() || !QFileInfo::exists(folder + QLatin1Char('/') + e->fileName())) {
        qDebug() << "The file doesn't exist";
        return -1;
    }
    QFile file(folder + QLatin1Char('/') + e->fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "The file load failed";
        return -1;
    }
    data = file.readAll();
    return 0;
}

int WvLibraryCommon::storeLibraryData(int index, const QByteArray& data, const QString& name, int subKind)
{
    WvSnapShot* e = entry(index);
    const QString folder = bankFolder(false);
    const QString tag = fileTag(subKind);
    if (!e || folder.isEmpty() || tag.isEmpty() || name.isEmpty() || index >= kUserEntries) {
        qDebug() << "The file load failed";
        return -1;
    }
    QDir().mkpath(folder);
    if (!e->empty() && !e->fileName().isEmpty())
        QFile::remove(folder + QLatin1Char('/') + e->fileName());
    // Characters that could leave the folder or break the name are dropped.
    QString fileName = QStringLiteral("%1_%2_%3.%4")
                           .arg(index + 1, 3, 10, QLatin1Char('0'))
                           .arg(tag, name, QLatin1String(kFileKinds[m_fileKind - 1].suffix));
    fileName.remove(QRegularExpression(QStringLiteral("[/?<>:*|\\\\]")));
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        qDebug() << "The file load failed";
        return -1;
    }
    file.close();
    WvFileNameInfo parsed;
    parsed.userBank = true;
    parsed.parse(QFileInfo(file.fileName()));
    if (!parsed.isValid(QLatin1String(kFileKinds[m_fileKind - 1].suffix), QString()))
        return -1;
    parsed.applyTo(e);
    e->setFuture(false);
    Q_EMIT entriesChanged();
    return 0;
}
