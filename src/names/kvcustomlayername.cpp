#include "kvcustomlayername.h"

namespace {
constexpr int kLayers = 9;
}

KvCustomLayerName::KvCustomLayerName(QObject* parent)
    : QObject(parent)
    , m_names(kLayers)
{
}

KvCustomLayerName::~KvCustomLayerName() = default;

void KvCustomLayerName::setNameFromData(int layer, const QByteArray& data)
{
    if (layer < 0 || layer >= m_names.size())
        return;
    const int end = data.indexOf('\0');
    const QString name = QString::fromUtf8(end < 0 ? data : data.left(end));
    if (m_names.at(layer) == name)
        return;
    m_names[layer] = name;
    Q_EMIT namesChanged();
}
