#include "wvdid.h"

#include <QtQml/qqml.h>

WvDid::WvDid(QObject* parent)
    : QObject(parent)
{
    qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
}

WvDid::~WvDid() = default;
