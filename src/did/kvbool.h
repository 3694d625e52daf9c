#pragma once

#include <QObject>

// One observable value of a list published to QML. The owning model writes m_value
// and emits valueChanged() itself.
class KvBool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    explicit KvBool(QObject* parent = nullptr);
    KvBool(bool initial, QObject* parent);
    ~KvBool() override;

    bool value() const { return m_value; }

    bool m_value = false;

signals:
    void valueChanged();
};
