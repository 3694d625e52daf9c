#include "wvchannels.h"

WvChannels::WvChannels(QObject* parent)
    : QObject(parent)
{
}

WvChannels::~WvChannels() = default;
