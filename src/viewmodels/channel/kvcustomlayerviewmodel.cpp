#include "kvcustomlayerviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvcustomlayer.h"
#include "names/kvlayersetup.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kLayers = 8;
}

KvCustomLayerViewModel::KvCustomLayerViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvCustomLayerView, dataManager, parent)
{
}

KvCustomLayerViewModel::~KvCustomLayerViewModel() = default;

void KvCustomLayerViewModel::setupLedEncoder()
{
    // The encoders do nothing here.
    setLedEncoderBlock(QList<QPair<int, int>>(8, {0, 0}), false);
}

void KvCustomLayerViewModel::setSelectedCustomLayer(int layer)
{
    if (layer < -1 || layer >= kLayers || layer == m_selectedCustomLayer)
        return;
    m_selectedCustomLayer = layer;
    Q_EMIT selectedCustomLayerChanged(layer);
    initCustomLayerAssign();
}

void KvCustomLayerViewModel::setMaster(int master)
{
    if (m_master == master)
        return;
    m_master = master;
    Q_EMIT masterChanged(master);
}

void KvCustomLayerViewModel::initCustomLayerAssign()
{
    if (m_selectedCustomLayer < 0) {
        clearCustomLayer();
        return;
    }
    WvDataManager* data = dataManager();
    if (!data)
        return;
    auto* layer = qobject_cast<WvCustomLayer*>(data->customLayerAssign().value(m_selectedCustomLayer));
    if (!layer)
        return;
    for (int i = 0; i < kPositions; ++i)
        m_list[i] = layer->channelAt(i);
    Q_EMIT listChanged();
    if (KvLayerSetup* setup = data->layerSetup())
        setMaster(setup->master());
}

void KvCustomLayerViewModel::setCustomLayerAssign(int index, int value)
{
    if (index < 0 || index >= m_list.size())
        return;
    m_list[index] = value & 0xFFFF;
    Q_EMIT listChanged();
}

void KvCustomLayerViewModel::saveCustomLayerAssign()
{
    WvDataManager* data = dataManager();
    if (m_selectedCustomLayer < 0 || !data)
        return;
    QByteArray bytes(WvCustomLayer::kRecordSize, '\0');
    for (int i = 0; i < kPositions; ++i) {
        bytes[2 * i] = char(m_list.at(i) & 0xFF);
        bytes[2 * i + 1] = char(m_list.at(i) >> 8 & 0xFF);
    }
    data->sendBytes(address(WvDid::KDID_CustomLayerAssign, m_selectedCustomLayer), bytes);
    data->sendInt16(address(WvDid::KDID_MasterFaderAssign, 0), m_master);
    if (KvLayerSetup* setup = data->layerSetup())
        setup->setMaster(m_master);
    if (auto* layer = qobject_cast<WvCustomLayer*>(data->customLayerAssign().value(m_selectedCustomLayer)))
        layer->loadChannelAssign(bytes);
    data->saveCustomLayerAssign();
    data->send_home_module_for_meter();
}

void KvCustomLayerViewModel::copyCustomLayer()
{
    m_clipboard = m_list;
    Q_EMIT enableClipboardChanged();
}

void KvCustomLayerViewModel::pasteCustomLayer()
{
    if (m_clipboard.isEmpty())
        return;
    m_list = m_clipboard;
    Q_EMIT enableClipboardChanged();
    Q_EMIT listChanged();
}

void KvCustomLayerViewModel::clearCustomLayer()
{
    for (int i = 0; i < kPositions; ++i)
        m_list[i] = kNoChannel;
    Q_EMIT listChanged();
}

void KvCustomLayerViewModel::insertBlankCustomLayer(int index, int count)
{
    qDebug() << "insertBlankCustomLayer" << index << count;
    if (index < 0 || index > m_list.size() || count < 1)
        return;
    // More blanks than positions count the same and would only grow the list.
    m_list.insert(index, qMin(count, kPositions), kNoChannel);
    Q_EMIT listChanged();
}
