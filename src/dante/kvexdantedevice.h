#pragma once

#include <QList>
#include <QObject>

// One external Dante I/O device (or the virtual device of a mount slot).
class KvExDanteDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<int> gain READ gain NOTIFY gainChanged)
public:
    static constexpr int kChannels = 16;

    explicit KvExDanteDevice(QObject* parent = nullptr);
    ~KvExDanteDevice() override;

    QList<int> gain() const { return m_gain; }
    // Pre-amp gain of channel 0-15; another channel logs "gain invalid".
    void setGain(int channel, int gain);

Q_SIGNALS:
    void gainChanged();

private:
    QList<int> m_gain = QList<int>(kChannels, 0);
};
