#include "wvlinks.h"

WvLinks::WvLinks(QObject* parent)
    : QObject(parent)
{
}

WvLinks::~WvLinks() = default;
