// setData: snapshot list, the console's snapshot requests and messages (0xA010-0xA02E).
#include "wvdatamanager.h"

#include "data/didreadings.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"

namespace {
constexpr int kPresetSnapshots = 128;
constexpr int kNameSize = 16;
constexpr int kCommentSize = 32;
constexpr int kConfirmTextSize = 64;
} // namespace

// The console's snapshot requests are refused while an operation runs here; the
// console learns it through the busy DID carrying the refused address.
bool WvDataManager::refuseWhileBusy(WvDid::sEXDID exdid)
{
    if (!m_appInOperationFlag)
        return false;
    sendUInt32(quint32(WvDid::KDID_AppErrorOperationBusy) << 16, quint32(exdid.did) << 16 | exdid.index);
    return true;
}

bool WvDataManager::setDataAppSnapshot(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    if (!m_settings)
        return exdid.did != 0xA018 && exdid.did != 0xA019 && exdid.did != 0xA01A && exdid.did != 0xA01B
            && exdid.did != 0xA02F;
    WvSettings* const settings = m_settings;
    WvSnapShot* const entry = settings->getSnapshot(exdid.index);
    switch (exdid.did) {
    case WvDid::KDID_AppSnapshotListSize:
        settings->setSnapshotListSize(value);
        if (!isConsoleLinkOffline())
            getAppSnapshotSetting(value);
        if (value != settings->snapshotPresetNum() + kPresetSnapshots)
            settings->setSnapshotPresetNum(value - kPresetSnapshots);
        return true;
    case WvDid::KDID_AppSnapshotName:
        if (entry && data)
            entry->set_name(latin1Text(data, kNameSize));
        return true;
    case WvDid::KDID_AppSnapshotComment:
        if (entry && data)
            entry->setComment(latin1Text(data, kCommentSize));
        return true;
    case WvDid::KDID_AppSnapshotAttr:
        if (entry && data)
            entry->setAttribute(latin1Text(data, kNameSize));
        return true;
    case WvDid::KDID_AppSnapshotLock:
        if (entry)
            entry->setLock(asBool(value));
        return true;
    case WvDid::KDID_AppSnapshotEmpty:
        if (entry)
            entry->setEmpty(asBool(value));
        return true;
    case WvDid::KDID_AppSnapshotPreset:
        if (entry)
            entry->updatePreset(asBool(value));
        return true;
    case WvDid::KDID_AppCurrentSnapshotIndex:
        settings->setRecallSnapshotIndexIfValid(value);
        return true;
    case WvDid::KDID_AppSnapshotStoreRequest: {
        if (refuseWhileBusy(exdid) || !data)
            return true;
        const int number = int(leU32(data, 0));
        if (!indexIn(number, settings->snapshotList().size()))
            return true;
        storeSnapshot(number, latin1Text(data + 4, kNameSize, true));
        settings->setLastSnapshotIndex(number);
        settings->setStoreSnapshotIndex(number);
        settings->setCurrentSnapshotIndex(number);
        return true;
    }
    case WvDid::KDID_AppSnapshotRecallRequest:
        if (refuseWhileBusy(exdid) || !indexIn(value, settings->snapshotList().size()))
            return true;
        recallSnapshotAt(value);
        settings->setLastSnapshotIndex(value);
        settings->setRecallSnapshotIndex(value);
        settings->setCurrentSnapshotIndex(value);
        return true;
    case WvDid::KDID_AppSnapshotPasteRequest: {
        if (refuseWhileBusy(exdid) || !data)
            return true;
        const int source = data[0];
        const int target = data[4];
        if (!indexIn(source, settings->snapshotList().size()) || !indexIn(target, settings->snapshotList().size()))
            return true;
        // The pasted entry becomes the current one, as after a paste on the screen.
        settings->setCurrentSnapshotIndex(target);
        settings->pasteSnapshot(source, target, latin1Text(data + 8, kNameSize, true));
        settings->completePaste(source);
        return true;
    }
    case WvDid::KDID_AppSnapshotDeleteRequest:
        if (refuseWhileBusy(exdid) || !indexIn(value, settings->snapshotList().size()))
            return true;
        settings->setCurrentSnapshotIndex(value);
        settings->deleteSnapshot(value);
        settings->completeDelete();
        return true;
    case WvDid::KDID_AppSnapshotRenameRequest: {
        if (refuseWhileBusy(exdid) || !data)
            return true;
        const int number = data[0];
        if (!indexIn(number, settings->snapshotList().size()))
            return true;
        settings->setCurrentSnapshotIndex(number);
        if (settings->renameSnapshot(number, latin1Text(data + 4, kNameSize, true)) < 0)
            sendInternalMessage(QStringLiteral("Snapshot Rename Error."));
        return true;
    }
    case WvDid::KDID_AppSnapshotStoreMessage:
    case WvDid::KDID_AppSnapshotPasteMessage:
    case WvDid::KDID_AppSnapshotDeleteMessage:
    case WvDid::KDID_AppSnapshotRenameMessage:
        if (data)
            Q_EMIT sig_appSnapshotMessage(exdid.did, int(leU32(data, 0)), latin1Text(data + 4, kNameSize));
        return true;
    case WvDid::KDID_AppSnapshotRecallMessage:
        if (data)
            Q_EMIT sig_appSnapshotMessage(exdid.did, int(leU32(data, 0)), QString());
        return true;
    case WvDid::KDID_AppSnapshotListItem:
        if (entry && data)
            entry->readRecord(data, WvSnapShot::kRecordSize);
        return true;
    case WvDid::KDID_AppSnapshotUndoRedoStatus:
        settings->setRecallUndoRedo(value);
        return true;
    case WvDid::KDID_AppSnapshotUndoMessage:
    case WvDid::KDID_AppSnapshotRedoMessage:
        Q_EMIT sig_appSnapshotMessage(exdid.did, 0, QString());
        return true;
    case WvDid::KDID_AppSnapshotChangeCommentRequest: {
        if (refuseWhileBusy(exdid) || !data)
            return true;
        const int number = data[0];
        if (!indexIn(number, settings->snapshotList().size()))
            return true;
        settings->setCurrentSnapshotIndex(number);
        settings->changeSnapshotComment(number, latin1Text(data + 4, kCommentSize));
        return true;
    }
    case WvDid::KDID_AppSnapshotCheckSnapshotModel:
        if (value != 0)
            Q_EMIT sig_appSnapshotCheckSnapshotModel(value);
        else
            recallSnapshot();
        return true;
    case WvDid::KDID_AppSnapshotConfirmDialog:
        if (data)
            Q_EMIT sig_snapshotComfirmDialog(data[0] != 0 ? 1 : 0, utf8Text(data + 4, kConfirmTextSize));
        return true;
    case WvDid::KDID_AppSnapshotCurrentIndex:
        settings->setCurrentSnapshotIndex(value);
        return true;
    default:
        // 0xA018-0xA01B and 0xA02F are the module fallback's.
        return false;
    }
}
