#pragma once

#include <QSet>
#include <QtGlobal>

// The DID groups that belong to each kind of library transfer, built once
// from their ranges and shared by every procedure of that kind.
namespace WvSystemDidSets {
enum Kind : int {
    KEq,
    KEffect,
    KGraphicEq,
    KComp,
    KGate,
    KInputModule,
    KFxReturnModule,
    KOutputModule,
    KSnapshot,
    KNetworkExclusion,
    KKindCount,
};
const QSet<quint16>& set(Kind kind);
} // namespace WvSystemDidSets
