// Snapshot requests the console's snapshot rows call, the internal message and the
// waiting state. Snapshots are addressed by entry number only: a name or comment
// from the console never becomes part of a file path.
#include "wvdatamanager.h"

#include <QDebug>
#include <QTimer>

#include "library/wvsettings.h"
#include "data/didreadings.h"
#include "library/wvsnapshot.h"

namespace {
constexpr int kInternalMessageSize = 512;
} // namespace

void WvDataManager::sendInternalMessage(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > kInternalMessageSize) {
        // Cut before a character that would not fit whole.
        int cut = kInternalMessageSize;
        while (cut > 0 && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    bytes.append(QByteArray(kInternalMessageSize - bytes.size(), '\0'));
    sendBytes(quint32(WvDid::KDID_AppMessageFromInternal) << 16, bytes);
}

void WvDataManager::startWaitingOperation(int ms, bool write)
{
    if (write)
        sendUInt32(quint32(WvDid::KDID_AppStartOperationWaitTimer) << 16, uint(ms));
    set_isWaitingOperation(true);
    // A shorter wait never cuts a longer one short.
    if (m_busyTimer && (!m_busyTimer->isActive() || m_busyTimer->remainingTime() < ms))
        m_busyTimer->start(qMax(ms, 0));
}

void WvDataManager::clearIsWaitingOperation()
{
    set_isWaitingOperation(false);
}

