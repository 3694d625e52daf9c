#pragma once

#include <QObject>

// Layer setup of the surface; the master strip's channel is the last position
// of the layer grid.
class KvLayerSetup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int master READ master WRITE setMaster NOTIFY masterChanged)
public:
    explicit KvLayerSetup(QObject* parent = nullptr);
    ~KvLayerSetup() override;

    int master() const { return m_master; }
    void setMaster(int chid);

Q_SIGNALS:
    void masterChanged(int master);

private:
    int m_master = 1024; // main L/R
};
