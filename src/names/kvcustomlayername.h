#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Names of the custom layers.
class KvCustomLayerName : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> names READ names NOTIFY namesChanged)
public:
    explicit KvCustomLayerName(QObject* parent = nullptr);
    ~KvCustomLayerName() override;

    QList<QString> names() const { return m_names; }
    // The layer's name from a name record: UTF-8 up to the first NUL, Latin-1 when
    // the bytes are not UTF-8; a layer outside the list changes nothing.
    void setNameFromData(int layer, const QByteArray& data);

Q_SIGNALS:
    void namesChanged();

private:
    QList<QString> m_names;
};
