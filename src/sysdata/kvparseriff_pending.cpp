// Recall-safe preparation, group fix-ups, per-group appliers and the after-walk
// and upgrade steps that a later change fills; until then they change nothing.
#include "kvparseriff.h"

void KvParseRiff::updateModuleRecallSafe() {}
void KvParseRiff::updateAnalogInputRecallSafe() {}
void KvParseRiff::updateQl16nAnalogInputRecallSafe() {}
void KvParseRiff::updateQl16nAnalogInputRecallSafeSub(int) {}
void KvParseRiff::updateOnAirInhibit() {}
void KvParseRiff::setAnalogInputBytes(int, int, const QByteArray&) {}
void KvParseRiff::setAnalogInputBits(int, int, const QByteArray&) {}
void KvParseRiff::applyRouterAssign(const QByteArray&, int, bool, bool, bool, bool, bool) {}
void KvParseRiff::setInputPortNames(const QByteArray&) {}
void KvParseRiff::setOutputPortNames(const QByteArray&) {}
void KvParseRiff::validateLabelPorts() {}
void KvParseRiff::clearDerivedMutes(quint16, quint16) {}
void KvParseRiff::clearDerivedSolos(quint16, quint16) {}
void KvParseRiff::clearDcaAndGroupMutes() {}
void KvParseRiff::clearDcaSolos() {}
void KvParseRiff::groupMuteDcaAMANECHA(quint16, qint32) {}
void KvParseRiff::groupSoloAMANECHA(quint16, qint32) {}
void KvParseRiff::rebuildGroupMutes() {}
void KvParseRiff::rebuildGroupSolos() {}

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

void KvParseRiff::applyFixedBusSends() {}
void KvParseRiff::copyLinkedMixSends() {}
void KvParseRiff::setDuckerDefaults() {}
void KvParseRiff::copyStereoInputRightSide() {}
void KvParseRiff::setFxToFxDefaults() {}
void KvParseRiff::resetInputRouting() {}
void KvParseRiff::setAutoMixerDefaults() {}
