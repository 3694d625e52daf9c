#include "wvinputsource.h"

WvInputSource::WvInputSource(QObject* parent)
    : QObject(parent)
{
}

WvInputSource::~WvInputSource() = default;
