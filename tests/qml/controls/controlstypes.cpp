// Item types the effect tiles import.
#include "graph/triangle.h"

#include <QtQml/qqml.h>

void registerQuickTestTypes()
{
    qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
}
