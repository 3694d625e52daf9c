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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8.decode(bytes);
    if (utf8.hasError())
        name = QString::fromLatin1(bytes);
    if (m_names.at(layer) == name)
        return;
    m_names[layer] = name;
    Q_EMIT namesChanged();
    emitNameChanged(layer);
}

void KvCustomLayerName::setAllNames(const QStringList& names)
{
    for (int i = 0; i < kNamedLayers; ++i)
        m_names[i] = names.value(i);
    Q_EMIT namesChanged();
    for (int i = 0; i < kNamedLayers; ++i)
        emitNameChanged(i);
}

void KvCustomLayerName::emitNameChanged(int layer)
{
    using Signal = void (KvCustomLayerName::*)();
    static constexpr Signal kSignals[kNamedLayers] = {
        &KvCustomLayerName::customLayerName1Changed, &KvCustomLayerName::customLayerName2Changed,
        &KvCustomLayerName::customLayerName3Changed, &KvCustomLayerName::customLayerName4Changed,
        &KvCustomLayerName::customLayerName5Changed, &KvCustomLayerName::customLayerName6Changed,
        &KvCustomLayerName::customLayerName7Changed,
    };
    if (layer >= 0 && layer < kNamedLayers)
        Q_EMIT(this->*kSignals[layer])();
}
