#include "kvcustomlayername.h"

#include <QStringDecoder>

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
    const QByteArray bytes = end < 0 ? data : data.left(end);
    // Names written by older consoles are Latin-1; they are seldom valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8.decode(bytes);
    if (utf8.hasError())
        name = QString::fromLatin1(bytes);
    if (m_names.at(layer) == name)
        return;
    m_names[layer] = name;
    Q_EMIT namesChanged();
}
