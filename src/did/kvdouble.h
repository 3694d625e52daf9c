#pragma once

#include <QObject>

// One observable value of a list published to QML. The owning model writes m_value
// and emits valueChanged() itself.
class KvDouble : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
public:
    explicit KvDouble(QObject* parent = nullptr);
    KvDouble(double initial, QObject* parent);
    ~KvDouble() override;

    double value() const { return m_value; }

    double m_value = 0.0;

signals:
    void valueChanged();
};
