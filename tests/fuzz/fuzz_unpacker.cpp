// Archives as the library unpacker takes them, into a sandbox folder that
// holds links to a sibling folder. Nothing may appear outside the sandbox:
// not in the sibling (through a link) and not beside it.
#include "fuzzsupport.h"

#include "library/wvfoldercompressor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {
QString scratch;
QString root;
QString sandbox;
QString zipPath;

struct Link
{
    const char* path; // below root
    const char* target;
};
constexpr Link kLinks[] = {
    {"sandbox/link", "../sibling"},
    {"sandbox/sub/up", "../../sibling"},
    {"sandbox/file", "../sibling/target"},
};

QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool isPlainFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool linkIntact(const Link& link)
{
    const QByteArray path = QFile::encodeName(root + QLatin1Char('/') + QLatin1String(link.path));
    char target[256];
    const ssize_t n = ::readlink(path.constData(), target, sizeof target);
    return n >= 0 && QByteArray(target, int(n)) == link.target;
}

// True when the sandbox is exactly as makeSandbox leaves it. Most inputs are
// refused before anything is written, so the sandbox is rebuilt only after an
// input that changed it: the file-system work per input was the target's cost.
bool sandboxIntact()
{
    if (!isPlainFolder(sandbox) || !isPlainFolder(sandbox + QStringLiteral("/sub")))
        return false;
    if (entries(sandbox) != QStringList{QStringLiteral("file"), QStringLiteral("link"), QStringLiteral("sub")}
        || entries(sandbox + QStringLiteral("/sub")) != QStringList{QStringLiteral("up")})
        return false;
    for (const Link& link : kLinks) {
        if (!linkIntact(link))
            return false;
    }
    return true;
}

void makeSandbox()
{
    QDir(sandbox).removeRecursively();
    QDir().mkpath(sandbox + QStringLiteral("/sub"));
    QDir().mkpath(root + QStringLiteral("/sibling"));
    for (const Link& link : kLinks)
        QFile::link(QLatin1String(link.target), root + QLatin1Char('/') + QLatin1String(link.path));
    if (!sandboxIntact())
        fuzz::fail("cannot build the sandbox");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    scratch = fuzz::scratchFolder();
    root = scratch + QStringLiteral("/root");
    sandbox = root + QStringLiteral("/sandbox");
    zipPath = scratch + QStringLiteral("/input.zip");
    makeSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!sandboxIntact())
        makeSandbox();
    {
        QFile zip(zipPath);
        if (!zip.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the archive");
        zip.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString cwd = QDir::currentPath();
    {
        WvFolderCompressor compressor;
        compressor.uncompressToFolder(zipPath, sandbox);
    }
    QDir::setCurrent(cwd);
    if (!entries(root + QStringLiteral("/sibling")).isEmpty())
        fuzz::fail("an entry was written through a link into the sibling folder");
    if (entries(root) != QStringList{QStringLiteral("sandbox"), QStringLiteral("sibling")})
        fuzz::fail("an entry was written beside the sandbox");
    if (entries(scratch) != QStringList{QStringLiteral("input.zip"), QStringLiteral("root")})
        fuzz::fail("an entry was written beside the archive");
    return 0;
}
