#include "wvsendoverviewcopy.h"

namespace {
constexpr int kSizes[WvSendOverviewCopy::kBuffers] = {46, 23, 46, 23, 46, 23, 69};
}

int WvSendOverviewCopy::bufferSize(int buffer)
{
    return validBuffer(buffer) ? kSizes[buffer] : 0;
}

WvSendOverviewCopy::WvSendOverviewCopy(QObject* parent)
    : QObject(parent)
{
    for (int b = 0; b < kBuffers; ++b) {
        Buffer buffer;
        buffer.copy.values = QList<int>(kSizes[b], 0);
        buffer.undo = QList<Entry>(kBuses, buffer.copy);
        buffer.redo = buffer.undo;
        buffer.state = QList<int>(kBuses, 0);
        m_buffers.append(buffer);
    }
}

WvSendOverviewCopy::~WvSendOverviewCopy() = default;

QList<QVariant> WvSendOverviewCopy::copyState() const
{
    QList<QVariant> out;
    for (const Buffer& buffer : m_buffers)
        out.append(QVariant::fromValue(buffer.state));
    return out;
}

int WvSendOverviewCopy::busCopyState(int buffer, int chid) const
{
    const int bus = getBufferIndex(chid);
    if (!validBuffer(buffer) || bus < 0)
        return -1;
    return m_buffers.at(buffer).state.at(bus);
}

int WvSendOverviewCopy::getBufferIndex(int chid) const
{
    if (chid >= 768 && chid < 768 + 22)
        return chid - 768;
    if (chid >= 512 && chid < 512 + 4)
        return 22 + chid - 512;
    if (chid == 1024)
        return 26;
    return -1;
}

int WvSendOverviewCopy::setCopyBuffer(int buffer, const QList<int>& values, int linkState)
{
    if (!validBuffer(buffer))
        return -1;
    Entry& copy = m_buffers[buffer].copy;
    if (values.size() == kSizes[buffer])
        copy.values = values;
    copy.link = linkState;
    return 0;
}

int WvSendOverviewCopy::copyBuffer(int buffer, QList<int>& values, int* linkState) const
{
    if (!validBuffer(buffer))
        return -1;
    values = m_buffers.at(buffer).copy.values;
    if (linkState)
        *linkState = m_buffers.at(buffer).copy.link;
    return 0;
}

int WvSendOverviewCopy::store(QList<Entry> Buffer::*which, int buffer, const QList<int>& values, int chid,
                              int linkState)
{
    const int bus = getBufferIndex(chid);
    if (!validBuffer(buffer) || bus < 0)
        return -1;
    Entry& entry = (m_buffers[buffer].*which)[bus];
    entry.values = values;
    entry.link = linkState;
    return 0;
}

int WvSendOverviewCopy::load(QList<Entry> Buffer::*which, int buffer, QList<int>& values, int chid,
                             int* linkState) const
{
    const int bus = getBufferIndex(chid);
    if (!validBuffer(buffer) || bus < 0)
        return -1;
    const Entry& entry = (m_buffers.at(buffer).*which).at(bus);
    values = entry.values;
    if (linkState)
        *linkState = entry.link;
    return 0;
}

int WvSendOverviewCopy::setUndoBuffer(int buffer, const QList<int>& values, int chid, int linkState)
{
    return store(&Buffer::undo, buffer, values, chid, linkState);
}

int WvSendOverviewCopy::setRedoBuffer(int buffer, const QList<int>& values, int chid, int linkState)
{
    return store(&Buffer::redo, buffer, values, chid, linkState);
}

int WvSendOverviewCopy::undoBuffer(int buffer, QList<int>& values, int chid, int* linkState) const
{
    return load(&Buffer::undo, buffer, values, chid, linkState);
}

int WvSendOverviewCopy::redoBuffer(int buffer, QList<int>& values, int chid, int* linkState) const
{
    return load(&Buffer::redo, buffer, values, chid, linkState);
}

int WvSendOverviewCopy::setCopyState(int buffer, int state)
{
    if (!validBuffer(buffer))
        return -1;
    for (int& bus : m_buffers[buffer].state) {
        if (state != 1 || bus == 0)
            bus = state;
    }
    Q_EMIT copyStateChanged();
    return 0;
}

int WvSendOverviewCopy::setBusCopyState(int buffer, int state, int chid)
{
    const int bus = getBufferIndex(chid);
    if (!validBuffer(buffer) || bus < 0)
        return -1;
    m_buffers[buffer].state[bus] = state;
    Q_EMIT copyStateChanged();
    return 0;
}

void WvSendOverviewCopy::clearCopyState()
{
    for (Buffer& buffer : m_buffers)
        buffer.state.fill(0);
    Q_EMIT copyStateChanged();
}
