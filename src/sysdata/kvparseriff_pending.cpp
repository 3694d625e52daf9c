// Recall-safe preparation, per-group appliers and the text and layer decoders
// that a later change fills; until then their chunks change nothing.
#include "kvparseriff.h"

void KvParseRiff::updateModuleRecallSafe() {}
void KvParseRiff::updateAnalogInputRecallSafe() {}
void KvParseRiff::updateOnAirInhibit() {}
void KvParseRiff::setAnalogInputBytes(int, int, const QByteArray&) {}
void KvParseRiff::setAnalogInputBits(int, int, const QByteArray&) {}
void KvParseRiff::applyRouterAssign(const QByteArray&, int, bool, bool, bool, bool, bool) {}
void KvParseRiff::setInputPortNames(const QByteArray&) {}
void KvParseRiff::setOutputPortNames(const QByteArray&) {}

void KvParseRiff::applyPhaseSw(const QByteArray&) {}
void KvParseRiff::applyChannelNames(const QByteArray&) {}
void KvParseRiff::applyOscAssign(const QByteArray&) {}
void KvParseRiff::applyRecalledFxLibraryName(int, const QByteArray&) {}
void KvParseRiff::applyFxUnitBytes(int, const QByteArray&) {}
void KvParseRiff::applyFxUnitLevels(int, const QByteArray&) {}
void KvParseRiff::applyFxUnitParams(int, const QByteArray&) {}
void KvParseRiff::applyAutoMixerChBytes(int, const QByteArray&) {}
void KvParseRiff::applyAutoMixerChPriority(int, const QByteArray&) {}
void KvParseRiff::applyDcaAssign(int, const QByteArray&) {}
void KvParseRiff::applyMuteGroupAssign(int, const QByteArray&) {}
void KvParseRiff::applyLink(const QByteArray&, bool, bool) {}
void KvParseRiff::applyBussFixed(const QByteArray&) {}
void KvParseRiff::applySendLevels(int, const QByteArray&) {}
void KvParseRiff::applyLayerKeyAssign(const QByteArray&) {}
void KvParseRiff::setMountedChannelGains(int, int, const QByteArray&) {}
void KvParseRiff::setMountedChannelBits(int, int, const QByteArray&) {}
void KvParseRiff::setRouterLocks(const QByteArray&, int, bool, bool, bool, bool) {}
void KvParseRiff::setInputRouterB(const QByteArray&) {}
void KvParseRiff::setInputRoutingSwitch(const QByteArray&) {}

void KvParseRiff::setTextElements16(int, int, const QByteArray&) {}
void KvParseRiff::setTextElements9(int, int, const QByteArray&) {}
void KvParseRiff::setCustomLayerNames(const QByteArray&) {}
void KvParseRiff::setCustomLayerAssign(int, const QByteArray&) {}
