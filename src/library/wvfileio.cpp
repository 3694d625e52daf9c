#include "wvfileio.h"

WvFileIO::WvFileIO(QObject* parent, int, int, int)
    : QObject(parent)
{
}

WvFileIO::~WvFileIO() = default;
