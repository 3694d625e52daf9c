// All-system-data packages as the load checks them before anything is
// unpacked: the archive's central directory walked entry by entry. The check
// only reads, so the file it was given must come out unchanged and nothing
// may appear beside it.
#include "fuzzsupport.h"

#include "sysdata/wvminiunz.h"

#include <QDir>
#include <QFile>

namespace {
QString scratch;
QString packagePath;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    scratch = fuzz::scratchFolder();
    packagePath = scratch + QStringLiteral("/package.asd7");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    {
        QFile file(packagePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fuzz::fail("cannot write the package");
    }
    WvMiniUnz::checkPackage(packagePath);
    QFile file(packagePath);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
        fuzz::fail("the check changed the package");
    if (QDir(scratch).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        != QStringList{QStringLiteral("package.asd7")})
        fuzz::fail("the check wrote beside the package");
    return 0;
}
