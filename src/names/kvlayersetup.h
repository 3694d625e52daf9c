#pragma once

#include <QList>
#include <QObject>

// Layer setup of the surface; the master strip's channel is the last position
// of the layer grid.
class KvLayerSetup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int master READ master WRITE setMaster NOTIFY masterChanged)
    Q_PROPERTY(QList<int> keyColor READ keyColor WRITE setKeyColor NOTIFY keyColorChanged)
public:
    explicit KvLayerSetup(QObject* parent = nullptr);
    ~KvLayerSetup() override;

    int master() const { return m_master; }
    void setMaster(int chid);
    QList<int> keyColor() const { return m_keyColor; }
    void setKeyColor(const QList<int>& keyColor);
    static constexpr int kLayerKeys = 8;
    // Layer key 0-7; assigned without comparison and always signalled.
    void setKeyColorAt(int key, int colour);

Q_SIGNALS:
    void masterChanged(int master);
    void keyColorChanged();

private:
    int m_master = 1024; // main L/R
    QList<int> m_keyColor = QList<int>(kLayerKeys, 0);
};
