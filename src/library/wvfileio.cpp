#include "wvfileio.h"

#include "app/rootpath.h"

#include <QDebug>
#include <QDir>

WvFileIO::WvFileIO(QObject* parent, int, int, int)
    : QObject(parent)
    , rootPath(rootFolder())
{
    // Creating it may fail (read-only Documents): callers then fail on their own files.
    if (!QDir().mkpath(rootPath))
        qWarning() << "WvFileIO: cannot create the root folder" << rootPath;
}

WvFileIO::~WvFileIO() = default;

QString WvFileIO::rootFolder()
{
    return aurivoxRootFolder();
}
