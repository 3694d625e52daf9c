// setData: layer keys, custom layers, locked layers, current block, master fader (0xF100-0xF107).
// 0xF101 and 0xF100 also drive the first synchronisation: the layer keys ask for
// the custom layers, and the last custom layer starts the channel and system reads.
#include "wvdatamanager.h"

#include <QDebug>

#include "app/zatta.h"
#include "data/datadebugcategory.h"
#include "data/didreadings.h"
#include "did/didaddress.h"
#include "model/wvblock.h"
#include "model/wvcustomlayer.h"
#include "names/kvcustomlayername.h"
#include "names/kvlayersetup.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kvcustomlayerviewmodel.h"

namespace {
constexpr quint16 kCustomLayerAssign = 0xF100;
constexpr quint16 kLayerKeyAssign = 0xF101;
constexpr quint16 kFixLayerFlag = 0xF103;
constexpr quint16 kSelectedLayer8chBlockIndex = 0xF104;
constexpr quint16 kCustomLayerName = 0xF105;
constexpr quint16 kMasterFaderAssign = 0xF106;

constexpr int kLayerKeys = 7;
constexpr int kCustomLayerReads = 7;
// Consoles of this protocol version have no eighth custom layer.
constexpr int kProtocolWithoutEighthLayer = 256;
constexpr int kCustomLayerNameSize = 17;
constexpr int kCustomLayerViewType = 30;
} // namespace

bool WvDataManager::setDataLayer(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    switch (exdid.did) {
    case kLayerKeyAssign:
        if (!data) {
            qCDebug(dataCategory).noquote() << redText(QStringLiteral("Error (Wrong data format!) KDID_LayerKeyAssign"));
            return true;
        }
        applyLayerKeyAssign(data);
        return true;
    case kCustomLayerAssign:
        if (!data) {
            qCDebug(dataCategory).noquote() << redText(QStringLiteral("Error (Wrong data format)"));
            return true;
        }
        applyCustomLayerAssign(exdid.index, data);
        return true;
    case kFixLayerFlag: {
        if (!data)
            return true;
        const QList<int> locked{int(data[0]) - 1, int(data[1]) - 1, int(data[2]) - 1};
        m_lockedLayer = locked;
        Q_EMIT lockedLayerChanged(m_lockedLayer);
        if (locked == QList<int>{-1, -1, -1})
            saveCustomLayerAssign();
        else
            m_layerAtLock = m_layerIndex;
        return true;
    }
    case kSelectedLayer8chBlockIndex:
        if (data)
            applySelectedBlocks(data);
        return true;
    case kCustomLayerName:
        if (data && m_customLayerName)
            m_customLayerName->setNameFromData(
                exdid.index, QByteArray(reinterpret_cast<const char*>(data), kCustomLayerNameSize));
        return true;
    case kMasterFaderAssign: {
        const int master = DidReading::as16Bit(value);
        if (m_layerSetup)
            m_layerSetup->setMaster(master);
        for (int screen = 0; m_viewManager && screen < m_numScreens; ++screen) {
            auto* model = qobject_cast<KvCustomLayerViewModel*>(
                m_viewManager->getViewModel(kCustomLayerViewType, screen));
            if (model)
                model->setMaster(master);
        }
        return true;
    }
    default:
        // 0xF102 and 0xF107 are taken with no effect by the dispatch itself.
        return false;
    }
}

void WvDataManager::applyLayerKeyAssign(const uint8_t* data)
{
    m_layerKeyAssign.resize(kLayerKeys);
    for (int k = 0; k < kLayerKeys; ++k)
        m_layerKeyAssign[k] = data[k];
    Q_EMIT layerKeyAssignChanged(m_layerKeyAssign);

    if (m_initialized) {
        saveCustomLayerAssign();
        return;
    }
    // The answer to the reads of the construction, before any login or offline
    // start, starts no synchronisation: nobody is connected yet.
    if (m_connectStartMs == 0)
        return;
    // First synchronisation: read every custom layer; the last reply goes on.
    const Zatta* zatta = Zatta::instance();
    const int reads =
        kCustomLayerReads + ((zatta && zatta->hontaiProtocolVersion() == kProtocolWithoutEighthLayer) ? 0 : 1);
    m_pendingCustomLayerReads = 0;
    for (int layer = 0; layer < reads; ++layer) {
        requestReadDid(DidAddress::address(kCustomLayerAssign, layer));
        ++m_pendingCustomLayerReads;
    }
    flushReadRequests();
}

void WvDataManager::applyCustomLayerAssign(int layer, const uint8_t* data)
{
    // A layer outside the list changes nothing but still counts as a reply, so a
    // first synchronisation cannot stall on it.
    if (DidReading::indexIn(layer, m_customLayerAssign.size())) {
        auto* custom = qobject_cast<WvCustomLayer*>(m_customLayerAssign.at(layer));
        if (custom && custom->channelAssign().size() != WvCustomLayer::kSlots)
            qWarning() << "Data size is wrong";
        else if (custom)
            custom->loadChannelAssign(
                QByteArray::fromRawData(reinterpret_cast<const char*>(data), WvCustomLayer::kRecordSize));
    } else {
        qCDebug(dataCategory).noquote() << redText(QStringLiteral("KDID_CustomLayerAssign: no custom layer %1").arg(layer));
    }

    --m_pendingCustomLayerReads;
    if (m_pendingCustomLayerReads <= 0) {
        saveCustomLayerAssign();
        if (!m_initialized && !m_firstSyncRequestsSent) {
            m_firstSyncRequestsSent = true;
            requestAllChannelData();
            requestSystemSettings();
        }
    }
    send_home_module_for_meter();
}

void WvDataManager::applySelectedBlocks(const uint8_t* data)
{
    // Bytes 3-5: the layer of screens 0-2; bytes 6-8: their block.
    const int n = m_numScreens;
    QList<int> indexes;
    for (int screen = 0; screen < n && screen < 3; ++screen)
        indexes.append(int(data[3 + screen]) * n + int(data[6 + screen]));
    for (int index : indexes) {
        if (!DidReading::indexIn(index, m_blocks.size())) {
            qCDebug(dataCategory).noquote()
                << redText(QStringLiteral("KDID_SelectedLayer8chBlockIndex: no block %1").arg(index));
            return;
        }
    }
    setLayerIndex(data[3]);
    setBlockIndex(indexes.value(0));
    m_blockIndexes = indexes;
    Q_EMIT blockIndexesChanged(m_blockIndexes);
    setBlockData();
}
