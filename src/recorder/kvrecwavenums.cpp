#include "kvrecwavenums.h"

KvRecWavEnums::KvRecWavEnums(QObject* parent)
    : QObject(parent)
{
}

KvRecWavEnums::~KvRecWavEnums() = default;
