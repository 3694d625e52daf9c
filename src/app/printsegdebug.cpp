#include "app/printsegdebug.h"

#include <QDebug>

void printSegDebug(QString function, QString message, QString value)
{
    // Texts quoted, the terminal colour sequences raw.
    qDebug() << function << "\x1b[45;30m[Seg]" << message << "\x1b[m" << value;
}
