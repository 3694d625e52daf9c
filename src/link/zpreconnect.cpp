#include "zpreconnect.h"

ZPreConnect::ZPreConnect(QObject* parent)
    : QObject(parent)
{
}

ZPreConnect::~ZPreConnect() = default;
