#include "wvsystemerrorinformation.h"

WvSystemErrorInformation::WvSystemErrorInformation(QObject* parent)
    : QObject(parent)
{
}

WvSystemErrorInformation::~WvSystemErrorInformation() = default;
