#include "wvsendoverviewcopy.h"

WvSendOverviewCopy::WvSendOverviewCopy(QObject* parent)
    : QObject(parent)
{
}

WvSendOverviewCopy::~WvSendOverviewCopy() = default;
