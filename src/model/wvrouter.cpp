#include "wvrouter.h"

WvRouter::WvRouter(QObject* parent)
    : QObject(parent)
{
}

WvRouter::~WvRouter() = default;
