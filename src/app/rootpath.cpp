#include "app/rootpath.h"

#include <QStandardPaths>

QString aurivoxRootFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/Vantrel/AurivoxControl/root/");
}
