#include "wvmodulerecallsafe.h"

namespace {
// Entries the console feeds per kind: input 3, effect return 2, output 3.
constexpr int kUsedEntries[] = {3, 2, 3};
} // namespace

WvModuleRecallSafe::WvModuleRecallSafe(QObject* parent)
    : QObject(parent)
{
    for (QList<bool>& list : m_safe)
        list = QList<bool>(3, false);
}

WvModuleRecallSafe::~WvModuleRecallSafe() = default;

bool WvModuleRecallSafe::writeEntry(Kind kind, int index, bool safe)
{
    if (kind < KInput || kind > KOutput || index < 0 || index >= kUsedEntries[kind])
        return false;
    m_safe[kind][index] = safe;
    switch (kind) {
    case KInput: Q_EMIT parameterSafeInChanged(); break;
    case KFxRtn: Q_EMIT parameterSafeFxrtnChanged(); break;
    case KOutput: Q_EMIT parameterSafeOutChanged(); break;
    }
    return true;
}

bool WvModuleRecallSafe::applyRecord(int did, int index, int value)
{
    switch (did) {
    case kDidInput: return writeEntry(KInput, index, value != 0);
    case kDidFxRtn: return writeEntry(KFxRtn, index, value != 0);
    case kDidOutput: return writeEntry(KOutput, index, value != 0);
    default: return false;
    }
}
