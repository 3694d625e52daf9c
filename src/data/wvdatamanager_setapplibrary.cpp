// setData: lists, previews and undo state of the nine library kinds
// (0xA051-0xA0C8, 0xA134-0xA139).
#include "wvdatamanager.h"

#include "data/didreadings.h"
#include "library/wvlibrarycommon.h"
#include "library/wvlibraryeq.h"
#include "library/wvlibrarymodulefxrtn.h"
#include "library/wvlibrarymoduleinput.h"
#include "library/wvlibrarymoduleoutput.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsnapshot.h"
#include "view/wvviewmanager.h"

namespace {
constexpr quint16 kAppLibEmitMessage = 0xA051;
constexpr quint16 kAppUDCLastUndoRedoParameter = 0xA139;
constexpr int kLibMessageSize = 200;

// The five DIDs of a kind follow each other: size, item, preview, undo status, undo channel.
enum Offset { KListSize, KListItem, KPreview, KUndoStatus, KUndoChannel, KOffsets };

struct LibraryKind
{
    quint16 firstDid; // the list-size DID
    int previewBytes;
    // EQ and input module: the undo status is followed by the undo-key LED refresh
    // and the undo channel by the library's channel hook.
    bool undoFollowUp;
};

// In preview-kind order (the index is the kind number the view manager takes).
constexpr LibraryKind kKinds[] = {
    {WvDid::KDID_AppEqListSize, 172, true},
    {WvDid::KDID_AppGateListSize, 68, false},
    {WvDid::KDID_AppCompListSize, 84, false},
    {WvDid::KDID_AppGeqListSize, 330, false},
    {WvDid::KDID_AppFxListSize, 136, false},
    {WvDid::KDID_AppModuleInputListSize, 1882, true},
    {WvDid::KDID_AppModuleOutputListSize, 1714, false},
    {WvDid::KDID_AppModuleFxListSize, 1492, false},
    {WvDid::KDID_AppUDCListSize, 4976, false},
};
constexpr int kKindCount = int(std::size(kKinds));
} // namespace

bool WvDataManager::setDataAppLibrary(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    if (exdid.did == kAppLibEmitMessage) {
        if (data)
            displayMessage(latin1Text(data, kLibMessageSize, true));
        return true;
    }
    if (exdid.did == kAppUDCLastUndoRedoParameter) {
        // Elements 1 and 2 both come from bits 16-23; bits 8-15 are not read.
        const bool first = (value & 0xFF) != 0;
        const bool second = ((value >> 16) & 0xFF) != 0;
        if (m_libraryUserDefCon)
            m_libraryUserDefCon->setLastUndoRedoParameter({first, second, second});
        return true;
    }
    int kindNumber = -1;
    for (int k = 0; k < kKindCount; ++k) {
        if (exdid.did >= kKinds[k].firstDid && exdid.did < kKinds[k].firstDid + KOffsets)
            kindNumber = k;
    }
    if (kindNumber < 0)
        return false;
    WvLibraryCommon* const libraries[kKindCount] = {
        m_libraryEq, m_libraryGate, m_libraryComp, m_libraryGEQ, m_libraryFx,
        m_libraryModule_Input, m_libraryModule_Output, m_libraryModule_FxRtn, m_libraryUserDefCon,
    };
    const LibraryKind& kind = kKinds[kindNumber];
    WvLibraryCommon* library = libraries[kindNumber];
    switch (exdid.did - kind.firstDid) {
    case KListSize:
        if (library)
            library->setSize(value);
        break;
    case KListItem:
        if (WvSnapShot* entry = library ? library->entry(exdid.index) : nullptr; entry && data)
            entry->readRecord(data, WvSnapShot::kRecordSize);
        break;
    case KPreview:
        if (m_viewManager && data)
            m_viewManager->routeLibraryPreview(
                kindNumber, exdid.index,
                QByteArray(reinterpret_cast<const char*>(data), kind.previewBytes));
        break;
    case KUndoStatus:
        if (library) {
            library->setUndoOrRedo(asBool(value));
            if (kind.undoFollowUp)
                library->refreshUndoKeyLed();
        }
        break;
    case KUndoChannel:
        if (library) {
            library->setUndoRedoChannelId(as16Bit(value));
            if (kind.undoFollowUp)
                library->undoChannelUpdated();
        }
        break;
    }
    return true;
}
