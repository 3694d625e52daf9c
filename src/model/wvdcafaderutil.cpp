#include "wvdcafaderutil.h"

WvDcaFaderUtil::WvDcaFaderUtil(QObject* parent)
    : QObject(parent)
{
}

WvDcaFaderUtil::~WvDcaFaderUtil() = default;
