#include "wvoscillatorsetting.h"

WvOscillatorSetting::WvOscillatorSetting(QObject* parent)
    : QObject(parent)
{
}

WvOscillatorSetting::~WvOscillatorSetting() = default;
