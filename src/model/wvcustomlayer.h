#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

// One custom fader layer: the channel id of each strip, slot = screen x 8 + strip.
class WvCustomLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<int> channelAssign READ channelAssign NOTIFY channelAssignChanged)
public:
    static constexpr int kSlots = 24;
    static constexpr int kRecordSize = 2 * kSlots;
    static constexpr int kNoAssign = 65535;

    explicit WvCustomLayer(QObject* parent = nullptr);
    ~WvCustomLayer() override;

    QList<int> channelAssign() const { return m_channelAssign; }
    int channelAt(int slot) const { return m_channelAssign.value(slot, kNoAssign); }

    // The 48-byte record (24 little-endian 16-bit ids). Each changed slot is
    // signalled right after it is stored; bytes beyond a short array are not read.
    Q_INVOKABLE void loadChannelAssign(const QByteArray& data);
    // One slot, signalled when it changes; any other slot changes nothing.
    void setChannelAt(int slot, int chid);

Q_SIGNALS:
    void channelAssignChanged();

private:
    QList<int> m_channelAssign;
};
