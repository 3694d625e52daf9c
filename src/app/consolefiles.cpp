#include "consolefiles.h"

#include <QFile>

namespace {
QString& path()
{
    static QString p;
    return p;
}
} // namespace

QString ConsoleFiles::backlightPath()
{
    return path();
}

void ConsoleFiles::setBacklightPath(const QString& p)
{
    path() = p;
}

bool ConsoleFiles::writeBacklight(const QByteArray& value)
{
    if (path().isEmpty())
        return false;
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(value) == value.size();
}
