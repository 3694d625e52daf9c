#include "kvfwupdate.h"

KvFwupdate::KvFwupdate(QObject* parent)
    : QObject(parent)
{
}

KvFwupdate::~KvFwupdate() = default;
