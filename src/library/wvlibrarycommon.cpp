#include "wvlibrarycommon.h"

#include "data/wvdatamanager.h"
#include "library/wvsnapshot.h"
#include "library/wvfileio.h"
#include "library/wvfilenameinfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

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
    const QString folder = WvFileIO::rootFolder() + QStringLiteral("UserPartition_Root/media/emmc/library/")
        + QLatin1String(kind.folder) + QStringLiteral("/user01");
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
