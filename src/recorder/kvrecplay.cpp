#include "kvrecplay.h"

KvRecPlay::KvRecPlay(QObject* parent)
    : QObject(parent)
{
}

KvRecPlay::~KvRecPlay() = default;
