// Text, name and custom-layer chunks: fixed-size records offered to the data
// manager as the console's raw bytes, and the custom-layer channel lists.
#include "kvparseriff.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "model/wvcustomlayer.h"
#include "model/wvmodule.h"

namespace {

constexpr quint16 kChName = 0xE2F0;
constexpr quint16 kCustomLayerAssign = 0xF100;
constexpr quint16 kCustomLayerName = 0xF105;
constexpr int kCustomLayerNames = 7;
constexpr int kCustomLayerNameSize = 17;

// Offers `count` records of `size` bytes to setData and the bank; a record cut
// short by the end of the payload is left out.
void applyRecords(KvParseRiff* reader, int group, int count, int size, const QByteArray& payload)
{
    for (int i = 0; i < count && (i + 1) * size <= payload.size(); ++i)
        reader->setByteString(group, quint16(i), payload.mid(i * size, size));
}

} // namespace

void KvParseRiff::setTextElements16(int group, int count, const QByteArray& payload)
{
    applyRecords(this, group, count, 16, payload);
}

void KvParseRiff::setTextElements9(int group, int count, const QByteArray& payload)
{
    applyRecords(this, group, count, 9, payload);
}

void KvParseRiff::setCustomLayerNames(const QByteArray& payload)
{
    applyRecords(this, kCustomLayerName, kCustomLayerNames, kCustomLayerNameSize, payload);
}

void KvParseRiff::setChannelName(int group, int chid, const QString& name)
{
    WvModule* module = m_dataManager ? m_dataManager->moduleByChid(chid) : nullptr;
    if (module && module->dataSet())
        module->dataSet()->setString(WvDid::DID(group), name);
    if (g_didbank)
        g_didbank->setExDanteBytes(kChName, quint16(chid), name.toLatin1());
}

void KvParseRiff::setCustomLayerAssign(int layer, const QByteArray& payload)
{
    const int screens = m_dataManager ? m_dataManager->numScreens() : 2;
    const int stored = m_dataXa16ToModelXa24 ? 16 : 8 * screens;
    WvCustomLayer* custom = nullptr;
    if (m_dataManager && layer >= 0 && layer < m_dataManager->customLayerAssignList().size())
        custom = qobject_cast<WvCustomLayer*>(m_dataManager->customLayerAssignList().at(layer));

    QList<int> entries(WvCustomLayer::kSlots, WvCustomLayer::kNoAssign);
    for (int slot = 0; slot < stored && slot < WvCustomLayer::kSlots; ++slot) {
        // An entry the payload does not hold whole keeps what the layer has.
        if (2 * slot + 2 <= payload.size())
            entries[slot] = quint16(quint8(payload[2 * slot]) | quint8(payload[2 * slot + 1]) << 8);
        else if (custom)
            entries[slot] = custom->channelAt(slot);
    }
    if (!custom || custom->channelAssign().size() != WvCustomLayer::kSlots) {
        if (m_dataManager)
            qWarning() << "Data size is wrong";
    } else {
        for (int slot = 0; slot < WvCustomLayer::kSlots; ++slot)
            custom->setChannelAt(slot, entries.at(slot));
    }
    QByteArray record(WvCustomLayer::kRecordSize, '\0');
    for (int slot = 0; slot < WvCustomLayer::kSlots; ++slot) {
        record[2 * slot] = char(entries.at(slot));
        record[2 * slot + 1] = char(entries.at(slot) >> 8);
    }
    if (g_didbank)
        g_didbank->setExDanteBytes(kCustomLayerAssign, quint16(layer), record);
}

int KvParseRiff::layerKeyValue16To24(int value)
{
    static const int kMap[] = {0, 0, 1, 3, 3};
    return value >= 0 && value < 5 ? kMap[value] : value;
}

int KvParseRiff::layerKeyValue24To16(int value)
{
    return value;
}
