// CRC-16 frames as the console sends them: the input, cut into 256-byte frames
// (the last one padded with 0xFF), goes through the link's input slot as it
// is and again with its CRC set, so data and mailbox frames get past the
// check. The link's loop is not started; the target takes the slot itself.
#include "fuzzsupport.h"

#include "link/wvnetdatalink.h"
#include "link/wvnetframe.h"

#include <QObject>

namespace {
WvNetDataLink* dataLink = nullptr;
int errors = 0;
int readyCount = 0;
QByteArray readyFrame;
int dataCount = 0;
uint lastDataId = 0;
int lastDataPort = -1;

const uchar* raw(const QByteArray& a)
{
    return reinterpret_cast<const uchar*>(a.constData());
}

// Puts one frame into the slot and checks what the link made of it.
void feed(const QByteArray& frame, bool crcSet)
{
    errors = readyCount = dataCount = 0;
    const quint8 port = quint8(frame[0]);
    dataLink->putFrame(frame.constData());
    const bool took = dataLink->processSlot();
    if (took != !(port & WvNetDataLink::kSlotEmpty))
        fuzz::fail("slot taken although marked empty, or full slot left");
    if (dataLink->processSlot())
        fuzz::fail("slot not emptied after it was taken");
    if (!took) {
        if (errors + readyCount + dataCount)
            fuzz::fail("an empty slot produced a signal");
        return;
    }
    if (crcSet && errors)
        fuzz::fail("CRC error on a frame with its CRC set");
    if (errors) {
        if (errors != 1 || readyCount + dataCount)
            fuzz::fail("a bad frame was also handed on");
        return;
    }
    if (port < WvNetFrame::kFirstMailboxPort) {
        if (dataCount != 1 || readyCount || lastDataPort != port)
            fuzz::fail("data frame not queued once under its port");
        QByteArray queued;
        if (!dataLink->queuedData(lastDataId, &queued) || queued != frame.mid(1, WvNetFrame::kCrcOffset))
            fuzz::fail("queued data is not the frame's payload");
        dataLink->removeQueued(lastDataId);
        if (dataLink->queuedCount() != 0)
            fuzz::fail("queue not empty after removal");
    } else {
        if (readyCount != 1 || dataCount || readyFrame != frame)
            fuzz::fail("mailbox frame not handed on whole");
        const int length = mailboxLength(raw(frame));
        if (length < 0 || length > 0x3FFF)
            fuzz::fail("mailbox length outside 14 bits");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    dataLink = new WvNetDataLink(nullptr, 1);
    QObject::connect(dataLink, &WvNetDataLink::error, [](int) { ++errors; });
    QObject::connect(dataLink, &WvNetDataLink::ready, [](int, QByteArray f) {
        ++readyCount;
        readyFrame = f;
    });
    QObject::connect(dataLink, &WvNetDataLink::processDataReady, [](int port, uint id) {
        ++dataCount;
        lastDataPort = port;
        lastDataId = id;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    for (qsizetype at = 0; at < input.size(); at += WvNetFrame::kFrameSize) {
        QByteArray frame = input.mid(at, WvNetFrame::kFrameSize);
        frame.append(QByteArray(WvNetFrame::kFrameSize - frame.size(), char(0xFF)));
        feed(frame, false);
        setFrameCrc(frame);
        feed(frame, true);
    }

    // The dump the link logs of what it received: one line of 16 per started
    // 16 bytes, all as wide as a full one.
    const int dumped = int(qMin<qsizetype>(input.size(), 4096));
    const QStringList lines = hexDump(data, dumped);
    if (lines.size() != (dumped + 15) / 16)
        fuzz::fail("hex dump line count");
    for (const QString& line : lines)
        if (line.size() != 77)
            fuzz::fail("hex dump line width");
    return 0;
}
