#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Names of the custom layers.
class KvCustomLayerName : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> names READ names NOTIFY namesChanged)
#define KV_CUSTOM_LAYER_NAMES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7)
#define KV_CUSTOM_LAYER_PROPERTY(n) \
    Q_PROPERTY(QString customLayerName##n READ customLayerName##n NOTIFY customLayerName##n##Changed)
    KV_CUSTOM_LAYER_NAMES(KV_CUSTOM_LAYER_PROPERTY)
#undef KV_CUSTOM_LAYER_PROPERTY
public:
    static constexpr int kNamedLayers = 7;
    explicit KvCustomLayerName(QObject* parent = nullptr);
    ~KvCustomLayerName() override;

    QList<QString> names() const { return m_names; }
    // The layer's name from a name record: UTF-8 up to the first NUL, Latin-1 when
    // the bytes are not UTF-8; a layer outside the list changes nothing.
    void setNameFromData(int layer, const QByteArray& data);
    // Replaces the names of custom layers 1-7.
    void setAllNames(const QStringList& names);
#define KV_CUSTOM_LAYER_GETTER(n) \
    QString customLayerName##n() const { return m_names.at(n - 1); }
    KV_CUSTOM_LAYER_NAMES(KV_CUSTOM_LAYER_GETTER)
#undef KV_CUSTOM_LAYER_GETTER

Q_SIGNALS:
    void namesChanged();
#define KV_CUSTOM_LAYER_SIGNAL(n) void customLayerName##n##Changed();
    KV_CUSTOM_LAYER_NAMES(KV_CUSTOM_LAYER_SIGNAL)
#undef KV_CUSTOM_LAYER_SIGNAL

private:
    void emitNameChanged(int layer);
    QList<QString> m_names;
};
