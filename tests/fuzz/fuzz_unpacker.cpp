// Archives as the library unpacker takes them, into a sandbox folder that
// holds links to a sibling folder. Nothing may appear outside the sandbox:
// not in the sibling (through a link) and not beside it.
#include "fuzzsupport.h"

#include "library/wvfoldercompressor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
QTemporaryDir* scratch = nullptr;

QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void makeSandbox(const QString& root)
{
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/sandbox/sub"));
    QDir().mkpath(root + QStringLiteral("/sibling"));
    QFile::link(QStringLiteral("../sibling"), root + QStringLiteral("/sandbox/link"));
    QFile::link(QStringLiteral("../../sibling"), root + QStringLiteral("/sandbox/sub/up"));
    QFile::link(QStringLiteral("../sibling/target"), root + QStringLiteral("/sandbox/file"));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    scratch = new QTemporaryDir;
    if (!scratch->isValid())
        fuzz::fail("no scratch folder");
    std::atexit([] {
        delete scratch;
        scratch = nullptr;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = scratch->path() + QStringLiteral("/root");
    makeSandbox(root);
    const QString zipPath = scratch->path() + QStringLiteral("/input.zip");
    {
        QFile zip(zipPath);
        if (!zip.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the archive");
        zip.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString cwd = QDir::currentPath();
    {
        WvFolderCompressor compressor;
        compressor.uncompressToFolder(zipPath, root + QStringLiteral("/sandbox"));
    }
    QDir::setCurrent(cwd);
    if (!entries(root + QStringLiteral("/sibling")).isEmpty())
        fuzz::fail("an entry was written through a link into the sibling folder");
    if (entries(root) != QStringList{QStringLiteral("sandbox"), QStringLiteral("sibling")})
        fuzz::fail("an entry was written beside the sandbox");
    if (entries(scratch->path()) != QStringList{QStringLiteral("input.zip"), QStringLiteral("root")})
        fuzz::fail("an entry was written beside the archive");
    return 0;
}
