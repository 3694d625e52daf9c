#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// Link state of the bus's channel-mute/pre-send switch saved with a column.
class WvSendOverviewCopyBuffer
{
    Q_GADGET
public:
    enum ChMutePreSendLinkBufferState { KSTATE_INVALID = -1, KSTATE_UNLINK = 0, KSTATE_LINK = 1 };
    Q_ENUM(ChMutePreSendLinkBufferState)
};

// Copy store of the send overview, shared by every screen: seven column kinds,
// each with one copy list and, per bus slot, an undo and a redo list and a copy state.
class WvSendOverviewCopy : public QObject
{
    Q_OBJECT
    // Per buffer, the copy state of each bus slot.
    Q_PROPERTY(QList<QVariant> copyState READ copyState NOTIFY copyStateChanged)
public:
    using LinkState = WvSendOverviewCopyBuffer::ChMutePreSendLinkBufferState;
    static constexpr int kBuffers = 7;
    // MIX 1-22, FX 1-4, MAIN L/R.
    static constexpr int kBuses = 27;
    static int bufferSize(int buffer);

    explicit WvSendOverviewCopy(QObject* parent = nullptr);
    ~WvSendOverviewCopy() override;

    QList<QVariant> copyState() const;
    int busCopyState(int buffer, int chid) const;
    // Bus slot of a MIX, FX return or MAIN L/R channel id, else -1.
    Q_INVOKABLE int getBufferIndex(int chid) const;

    int setCopyBuffer(int buffer, const QList<int>& values, int linkState);
    int copyBuffer(int buffer, QList<int>& values, int* linkState = nullptr) const;
    int setUndoBuffer(int buffer, const QList<int>& values, int chid, int linkState);
    int setRedoBuffer(int buffer, const QList<int>& values, int chid, int linkState);
    int undoBuffer(int buffer, QList<int>& values, int chid, int* linkState = nullptr) const;
    int redoBuffer(int buffer, QList<int>& values, int chid, int* linkState = nullptr) const;
    // Copy only marks buses that had nothing; any other state goes to every bus.
    int setCopyState(int buffer, int state);
    int setBusCopyState(int buffer, int state, int chid);
    // Every bus of every buffer back to 0.
    void clearCopyState();

Q_SIGNALS:
    void copyStateChanged();

private:
    struct Entry {
        QList<int> values;
        int link = WvSendOverviewCopyBuffer::KSTATE_INVALID;
    };
    struct Buffer {
        Entry copy;
        QList<Entry> undo;
        QList<Entry> redo;
        QList<int> state;
    };
    static bool validBuffer(int buffer) { return buffer >= 0 && buffer < kBuffers; }
    int store(QList<Entry> Buffer::*which, int buffer, const QList<int>& values, int chid, int linkState);
    int load(QList<Entry> Buffer::*which, int buffer, QList<int>& values, int chid, int* linkState) const;

    QList<Buffer> m_buffers;
};
