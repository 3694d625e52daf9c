#pragma once

#include <QObject>

// One observable value of a list published to QML. The owning model writes m_value
// and emits valueChanged() itself.
class KvQuint8 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint8 value READ value NOTIFY valueChanged)
public:
    explicit KvQuint8(QObject* parent = nullptr);
    KvQuint8(quint8 initial, QObject* parent);
    ~KvQuint8() override;

    quint8 value() const { return m_value; }

    quint8 m_value = 0;

signals:
    void valueChanged();
};
