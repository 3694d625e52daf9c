// Text and layer decoders that a later change fills; until then their chunks
// change nothing.
#include "kvparseriff.h"

void KvParseRiff::setTextElements16(int, int, const QByteArray&) {}
void KvParseRiff::setTextElements9(int, int, const QByteArray&) {}
void KvParseRiff::setCustomLayerNames(const QByteArray&) {}
void KvParseRiff::setCustomLayerAssign(int, const QByteArray&) {}

void KvParseRiff::resetState()
{
    m_sendFollowsChMuteSeen = false;
    m_fileDataVersion = 0;
}
void KvParseRiff::upgradeDataVersion() {}
QByteArray KvParseRiff::formType() const
{
    return QByteArrayLiteral("snp ");
}
bool KvParseRiff::acceptChunk(const QByteArray&)
{
    return true;
}
void KvParseRiff::restoreRouterBackup(const QByteArray&, int, bool) {}
