#include "kvuserdefconlibraryviewmodel.h"

#include <QDateTime>
#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "library/wvsnapshot.h"
#include "link/wvlibrarychunkdata2.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "view/wvviewmanager.h"
#include "viewmodels/setup/wvuserdefinedcontrolsviewmodel.h"

using DidAddress::address;

namespace {
// Console library type of the user-defined-control library.
constexpr int kLibraryType = 8;
// Chunk kind of the "udl " image and file-store sub-kind of the library.
constexpr int kImageKind = 9;
constexpr int kStoreSubKind = 10;
constexpr int kRecall = 0;
constexpr int kStore = 1;
constexpr int kUndoRedo = 9;
constexpr int kKeys = WvLibraryUserDefCon::ControlSet::kKeys;
constexpr int kPanelKeys = 18;
constexpr int kGpios = WvLibraryUserDefCon::ControlSet::kGpios;
constexpr int kConsoleGpios = 8;
constexpr int kNameBytes = 9;
constexpr int kRecordBytes = 16;
constexpr int kInputSlots = 40;
// Console channel positions 40-47 have no channel here.
constexpr int kUnusedPositions = 8;
constexpr int kSoloSlots = 77;

void appendLe32(QByteArray& bytes, qint32 value)
{
    for (int b = 0; b < 4; ++b)
        bytes.append(char((quint32(value) >> (8 * b)) & 0xFF));
}

qint32 le32At(const QByteArray& bytes, int offset)
{
    quint32 v = 0;
    for (int b = 0; b < 4; ++b)
        v |= quint32(quint8(bytes.at(offset + b))) << (8 * b);
    return qint32(v);
}

void appendRecord(QByteArray& bytes, int code, const QList<int>& params)
{
    appendLe32(bytes, code);
    for (int i = 0; i < 3; ++i)
        appendLe32(bytes, params.value(i));
}

// A key name in its 9-byte slot: Latin-1, cut and zero-padded.
QByteArray nameSlot(const QString& name)
{
    QByteArray bytes = name.toLatin1().left(kNameBytes);
    bytes.append(QByteArray(kNameBytes - bytes.size(), '\0'));
    return bytes;
}

QString itemId(int id)
{
    return QString::number(id, 16).toUpper();
}

QByteArray findItem(const QByteArray& image, int id, bool& found)
{
    WvLibraryChunkData2 chunks(nullptr);
    int offset = 0;
    QByteArray data;
    found = chunks.findItem(itemId(id), image, offset, data) == WvLibraryChunkData2::KOk;
    return data;
}

void setAssign(WvKeyAssign* target, const QByteArray& records, int index)
{
    const int at = index * kRecordBytes;
    if (at + kRecordBytes > records.size())
        return;
    target->setKeyFuncParam(le32At(records, at), {le32At(records, at + 4), le32At(records, at + 8), le32At(records, at + 12)});
}

void copyAssign(WvKeyAssign* target, const WvKeyAssign* source)
{
    if (target && source)
        target->setKeyFuncParam(source->keyFunc(), source->param());
}

// Writes one direction of GPIO assigns into the live controls; returns its packet.
QByteArray applyGpioAssigns(const QList<WvKeyAssign*>& assigns, WvUserDefinedControls* live,
                            WvKeyAssign* (WvUserDefinedControls::*liveAt)(int) const, int (*consoleFunction)(int),
                            int paramSysVersion)
{
    QByteArray packet;
    appendLe32(packet, paramSysVersion);
    for (int p = 0; p < kGpios; ++p) {
        const WvKeyAssign* assign = assigns.at(p);
        copyAssign((live->*liveAt)(p), assign);
        appendRecord(packet, consoleFunction(assign->keyFunc()), assign->param());
    }
    return packet;
}

void copyKey(WvUserKey* target, const WvUserKey* source)
{
    if (!target || !source)
        return;
    target->setColorId(source->colorId());
    copyAssign(target->assign(), source->assign());
    target->setName(source->name());
}
} // namespace

KvUserDefConLibraryViewModel::KvUserDefConLibraryViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefConLibraryView, dataManager, parent)
{
    m_preview.create(this);
}

KvUserDefConLibraryViewModel::~KvUserDefConLibraryViewModel() = default;

QList<QObject*> KvUserDefConLibraryViewModel::userKey() const
{
    return QList<QObject*>(m_preview.userKeys.cbegin(), m_preview.userKeys.cend());
}

QList<QObject*> KvUserDefConLibraryViewModel::footSw() const
{
    return {m_preview.footSw};
}

QList<QObject*> KvUserDefConLibraryViewModel::gpioIn() const
{
    return QList<QObject*>(m_preview.gpioIn.cbegin(), m_preview.gpioIn.cend());
}

QList<QObject*> KvUserDefConLibraryViewModel::gpioOut() const
{
    return QList<QObject*>(m_preview.gpioOut.cbegin(), m_preview.gpioOut.cend());
}

WvLibraryUserDefCon* KvUserDefConLibraryViewModel::library() const
{
    return dataManager() ? dataManager()->libraryUserDefConObject() : nullptr;
}

bool KvUserDefConLibraryViewModel::requestOnline(int action, int number, const QString& name)
{
    WvDataManager* data = dataManager();
    if (!data || data->isConsoleLinkOffline())
        return false;
    data->appRequestLibAction(kLibraryType, action, number, channelId(), 0, name);
    return true;
}

void KvUserDefConLibraryViewModel::setGraphVisible(bool visible)
{
    if (m_graphVisible == visible)
        return;
    m_graphVisible = visible;
    Q_EMIT graphVisibleChanged();
}

void KvUserDefConLibraryViewModel::moveListWindow()
{
    if (WvLibraryUserDefCon* lib = library())
        lib->setRestoreListPosition(m_selectedIndex);
}

int KvUserDefConLibraryViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex != index) {
        m_selectedIndex = index;
        Q_EMIT selectedIndexChanged(index);
    }
    WvLibraryUserDefCon* lib = library();
    const WvSnapShot* entry = lib ? lib->entry(index) : nullptr;
    if (!entry || entry->empty() || entry->future()) {
        setGraphVisible(false);
        return -1;
    }
    WvDataManager* data = dataManager();
    if (!data->isConsoleLinkOffline()) {
        data->sendInt32(address(WvDid::KDID_AppLibRequestRiff, kLibraryType), index);
        return 0;
    }
    loadPreviewFromFile(index);
    setGraphVisible(true);
    return 0;
}

void KvUserDefConLibraryViewModel::loadPreviewFromFile(int index)
{
    QByteArray image;
    WvLibraryUserDefCon* lib = library();
    if (lib && lib->readLibraryData(index, image) == 0)
        readImage(image, KUserKeys | KFootSw | KGpioIn | KGpioOut | KGroups | KVersion);
}

void KvUserDefConLibraryViewModel::appDisplayLibraryData(const QByteArray& data)
{
    readImage(data, KUserKeys | KFootSw | KGpioIn | KGpioOut);
    setGraphVisible(true);
}

// An absent item leaves its part of the preview as it was.
void KvUserDefConLibraryViewModel::readImage(const QByteArray& image, int parts)
{
    if (!image.startsWith("RIFF"))
        return;
    bool found = false;
    if (parts & KUserKeys) {
        const QByteArray colours = findItem(image, 0xF203, found);
        for (int k = 0; k < kKeys && k < colours.size(); ++k)
            m_preview.userKeys.at(k)->setColorId(qint8(colours.at(k)));
        const QByteArray records = findItem(image, 0x9204, found);
        for (int k = 0; k < kKeys; ++k)
            setAssign(m_preview.userKeys.at(k)->assign(), records, k);
        const QByteArray names = findItem(image, 0xF2C4, found);
        for (int k = 0; k < kKeys && k * kNameBytes < names.size(); ++k)
            m_preview.userKeys.at(k)->setName(QString::fromLatin1(names.mid(k * kNameBytes, kNameBytes)));
        const QByteArray size = findItem(image, 0xF2C2, found);
        if (found)
            m_preview.extUserKeyBtnSize = !size.isEmpty() && size.at(0) == 1 ? 1 : 0;
        Q_EMIT userKeyChanged();
    }
    if (parts & KFootSw) {
        setAssign(m_preview.footSw, findItem(image, 0xF205, found), 0);
        Q_EMIT footSwChanged();
    }
    const auto readGpios = [&](int consoleId, int externalId, const QList<WvKeyAssign*>& targets) {
        bool external = false;
        const QByteArray records = findItem(image, consoleId, found) + findItem(image, externalId, external);
        if (external) {
            for (int p = 0; p < kGpios; ++p)
                setAssign(targets.at(p), records, p);
        }
    };
    if (parts & KGpioIn) {
        readGpios(0xF206, 0xF600, m_preview.gpioIn);
        Q_EMIT gpioInChanged();
    }
    if (parts & KGpioOut) {
        readGpios(0xF207, 0xF601, m_preview.gpioOut);
        Q_EMIT gpioOutChanged();
    }
    if (parts & KGroups) {
        for (int g = 0; g < KvStatusOutGrpAssign::kGroups; ++g) {
            for (const auto& [id, groups] : {std::pair{0xF2D0 + g, m_preview.muteGroups},
                                             std::pair{0xF2D8 + g, m_preview.soloGroups}}) {
                const QByteArray flags = findItem(image, id, found);
                if (!found)
                    continue;
                // Bytes missing at the item's end read as 0.
                for (int s = 0; s < KvStatusOutGrpAssign::kSlots; ++s)
                    groups->setSlot(g, s, s < flags.size() && flags.at(s) != 0);
            }
        }
    }
    if (parts & KVersion) {
        const QByteArray version = findItem(image, 0xF23B, found);
        m_paramSysVersion = version.size() >= 4 ? le32At(version, 0) : 0;
    }
}

QByteArray KvUserDefConLibraryViewModel::buildImage(const ControlSet& set, int paramSysVersion)
{
    WvLibraryChunkData2 chunks(nullptr);
    QByteArray image;
    chunks.initChunk(kImageKind, image);
    QByteArray version;
    appendLe32(version, paramSysVersion);
    QByteArray colours, records, names;
    for (const WvUserKey* key : set.userKeys) {
        colours.append(char(key->colorId()));
        appendRecord(records, key->assign()->keyFunc(), key->assign()->param());
        names.append(nameSlot(key->name()));
    }
    QByteArray foot;
    appendRecord(foot, set.footSw->keyFunc(), set.footSw->param());
    QByteArray in, out, inExt, outExt;
    for (int p = 0; p < kGpios; ++p) {
        appendRecord(p < kConsoleGpios ? in : inExt, set.gpioIn.at(p)->keyFunc(), set.gpioIn.at(p)->param());
        appendRecord(p < kConsoleGpios ? out : outExt, set.gpioOut.at(p)->keyFunc(), set.gpioOut.at(p)->param());
    }
    const std::pair<int, QByteArray> items[] = {
        {0xF23B, version}, {0xF203, colours}, {0x9204, records}, {0xF2C4, names},
        {0xF2C2, QByteArray(1, char(set.extUserKeyBtnSize))}, {0xF205, foot}, {0xF206, in}, {0xF207, out},
        {0xF600, inExt}, {0xF601, outExt},
    };
    for (const auto& [id, data] : items)
        chunks.appendItem(image, itemId(id), data);
    for (int g = 0; g < KvStatusOutGrpAssign::kGroups; ++g) {
        for (const auto& [id, groups] : {std::pair{0xF2D0 + g, set.muteGroups}, std::pair{0xF2D8 + g, set.soloGroups}}) {
            QByteArray flags;
            for (int s = 0; s < KvStatusOutGrpAssign::kSlots; ++s)
                flags.append(char(groups->slot(g, s) ? 1 : 0));
            chunks.appendItem(image, itemId(id), flags);
        }
    }
    return image;
}

void KvUserDefConLibraryViewModel::captureLive(ControlSet& target) const
{
    WvDataManager* data = dataManager();
    const WvUserDefinedControls* live = data ? data->userDefinedControls() : nullptr;
    if (!live)
        return;
    for (int k = 0; k < kKeys; ++k)
        copyKey(target.userKeys.at(k), live->userKeyAt(k));
    copyAssign(target.footSw, live->footSwAt(0));
    for (int p = 0; p < kGpios; ++p) {
        copyAssign(target.gpioIn.at(p), live->gpioInAt(p));
        copyAssign(target.gpioOut.at(p), live->gpioOutAt(p));
    }
    if (const KvStatusOutGrpAssign* mute = data->muteStatusOutGrpAsgnObject())
        target.muteGroups->copyFrom(*mute);
    if (const KvStatusOutGrpAssign* solo = data->soloStatusOutGrpAsgnObject())
        target.soloGroups->copyFrom(*solo);
    target.extUserKeyBtnSize = live->isSmallExtensionUserKey() ? 0 : 1;
}

void KvUserDefConLibraryViewModel::applyUserKeys(const ControlSet& set)
{
    WvDataManager* data = dataManager();
    WvUserDefinedControls* live = data ? data->userDefinedControls() : nullptr;
    if (!live)
        return;
    const bool offline = data->isConsoleLinkOffline();
    QByteArray records[2], colours[2], names[2];
    for (int k = 0; k < kKeys; ++k) {
        const WvUserKey* key = set.userKeys.at(k);
        const int part = k < kPanelKeys ? 0 : 1;
        if (records[part].isEmpty()) {
            appendLe32(records[part], m_paramSysVersion);
            appendLe32(colours[part], m_paramSysVersion);
            appendLe32(names[part], m_paramSysVersion);
        }
        live->setUserKeyColor(k, key->colorId());
        live->setUserKeyAssign(k, key->assign()->keyFunc(), key->assign()->param());
        live->setUserKeyName(k, key->name());
        if (part == 1 && offline)
            live->setExtUserKeyLedColor(k - kPanelKeys, key->colorId());
        appendRecord(records[part], WvUserDefinedControlsViewModel::consoleKeyFunction(key->assign()->keyFunc()),
                     key->assign()->param());
        colours[part].append(char(key->colorId()));
        names[part].append(nameSlot(key->name()));
    }
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_UserKeyAsgn, 0), records[0]);
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_UserKeyColor, 0), colours[0]);
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_UserKeyName, 0), names[0]);
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_ExtUserKeyAsgn, 0), records[1]);
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_ExtUserKeyColor, 0), colours[1]);
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_ExtUserKeyName, 0), names[1]);
    live->setIsSmallExtensionUserKey(set.extUserKeyBtnSize == 0);
    data->sendUInt8(address(WvDid::KDID_ExtUserKeyBtnSize, 0), set.extUserKeyBtnSize);
    data->updateUserKeyLedAll();
}

void KvUserDefConLibraryViewModel::applyFootSw(const ControlSet& set)
{
    WvDataManager* data = dataManager();
    WvUserDefinedControls* live = data ? data->userDefinedControls() : nullptr;
    if (!live)
        return;
    copyAssign(live->footSwAt(0), set.footSw);
    QByteArray record;
    appendRecord(record, WvUserDefinedControlsViewModel::consoleKeyFunction(set.footSw->keyFunc()), set.footSw->param());
    data->sendBytes(address(WvDid::KDID_FootSwAsign, 0), record);
}

void KvUserDefConLibraryViewModel::applyGpioIn(const ControlSet& set)
{
    WvDataManager* data = dataManager();
    WvUserDefinedControls* live = data ? data->userDefinedControls() : nullptr;
    if (!live)
        return;
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_GPIOInAsgn, 0),
                    applyGpioAssigns(set.gpioIn, live, &WvUserDefinedControls::gpioInAt,
                                     &WvUserDefinedControlsViewModel::consoleKeyFunction, m_paramSysVersion));
}

void KvUserDefConLibraryViewModel::applyGpioOut(const ControlSet& set)
{
    WvDataManager* data = dataManager();
    WvUserDefinedControls* live = data ? data->userDefinedControls() : nullptr;
    if (!live)
        return;
    data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_GPIOOutAsgn, 0),
                    applyGpioAssigns(set.gpioOut, live, &WvUserDefinedControls::gpioOutAt,
                                     &WvUserDefinedControlsViewModel::consoleGpioOutFunction, m_paramSysVersion));

    KvStatusOutGrpAssign* mute = data->muteStatusOutGrpAsgnObject();
    KvStatusOutGrpAssign* solo = data->soloStatusOutGrpAsgnObject();
    if (mute)
        mute->assignFrom(*set.muteGroups);
    if (solo)
        solo->assignFrom(*set.soloGroups);
    // Console positions: inputs, eight unused, then the rest of the slots.
    const auto groupPacket = [this](const KvStatusOutGrpAssign* groups, int group, int slotCount) {
        QByteArray packet;
        appendLe32(packet, m_paramSysVersion);
        for (int s = 0; s < slotCount; ++s) {
            if (s == kInputSlots) {
                for (int i = 0; i < kUnusedPositions; ++i)
                    appendLe32(packet, 0);
            }
            appendLe32(packet, groups->slot(group, s) ? 1 : 0);
        }
        return packet;
    };
    for (int g = 0; g < KvStatusOutGrpAssign::kGroups; ++g) {
        data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_GPIOOutGrp_Mute, g),
                        groupPacket(set.muteGroups, g, KvStatusOutGrpAssign::kSlots));
        data->sendBytes(address(WvDid::KDID_BulkPacket_UDCLib_GPIOOutGrp_Solo, g),
                        groupPacket(set.soloGroups, g, kSoloSlots));
    }
}

void KvUserDefConLibraryViewModel::recallLibrary()
{
    WvLibraryUserDefCon* lib = library();
    const WvSnapShot* entry = lib ? lib->entry(m_selectedIndex) : nullptr;
    if (!entry) {
        qDebug() << "void KvUserDefConLibraryViewModel::recallLibrary()" << "no entry" << m_selectedIndex;
        return;
    }
    moveListWindow();
    lib->previousUdcLibIndex = lib->lastUdcLibIndex();
    lib->setLastUdcLibIndex(m_selectedIndex);
    if (requestOnline(kRecall, m_selectedIndex, QString()))
        return;
    captureLive(lib->undoBuffer);
    const QList<bool> safe = lib->parameterSafe();
    lib->setLastUndoRedoParameter({!safe.value(0), !safe.value(1), !safe.value(2)});
    if (!safe.value(0))
        applyUserKeys(m_preview);
    if (!safe.value(1)) {
        applyFootSw(m_preview);
        applyGpioIn(m_preview);
    }
    if (!safe.value(2))
        applyGpioOut(m_preview);
    Q_EMIT dataManager()->messagePopup(screenId(), QStringLiteral("Recall <u>\"%1%2 %3 complete")
                                                       .arg(m_selectedIndex > 127 ? QStringLiteral("P") : QString())
                                                       .arg(entryNumberText(m_selectedIndex), entry->name()));
    dataManager()->updateUserKeyLedAll();
}

void KvUserDefConLibraryViewModel::recallPart(const QList<bool>& flags, int part)
{
    WvLibraryUserDefCon* lib = library();
    if (!lib || !lib->entry(m_selectedIndex))
        return;
    moveListWindow();
    lib->previousUdcLibIndex = lib->lastUdcLibIndex();
    lib->setLastUdcLibIndex(m_selectedIndex);
    captureLive(lib->undoBuffer);
    lib->setLastUndoRedoParameter(flags);
    if (!flags.contains(true))
        return;
    switch (part) {
    case KUserKeys: applyUserKeys(m_preview); break;
    case KFootSw: applyFootSw(m_preview); break;
    case KGpioIn: applyGpioIn(m_preview); break;
    default: applyGpioOut(m_preview); break;
    }
}

void KvUserDefConLibraryViewModel::recallUserKey()
{
    const WvLibraryUserDefCon* lib = library();
    recallPart({lib && !lib->parameterSafe().value(0), false, false}, KUserKeys);
}

void KvUserDefConLibraryViewModel::recallFootSw()
{
    const WvLibraryUserDefCon* lib = library();
    recallPart({false, lib && !lib->parameterSafe().value(1), false}, KFootSw);
}

void KvUserDefConLibraryViewModel::recallGpioIn()
{
    const WvLibraryUserDefCon* lib = library();
    recallPart({false, lib && !lib->parameterSafe().value(1), false}, KGpioIn);
}

void KvUserDefConLibraryViewModel::recallGpioOut()
{
    const WvLibraryUserDefCon* lib = library();
    recallPart({false, false, lib && !lib->parameterSafe().value(2)}, KGpioOut);
}

QString KvUserDefConLibraryViewModel::entryNumberText(int index)
{
    // User entries 1-128, presets numbered from 1 behind them.
    const int number = index < 128 ? index + 1 : index - 127;
    return (QStringLiteral("00") + QString::number(number)).right(3);
}

bool KvUserDefConLibraryViewModel::storeLibrary(const QString& newName)
{
    WvLibraryUserDefCon* lib = library();
    if (!lib || !lib->entry(m_selectedIndex) || !lib->isNameUnique(newName, m_selectedIndex))
        return false;
    moveListWindow();
    lib->setLastUdcLibIndex(m_selectedIndex);
    if (requestOnline(kStore, m_selectedIndex, newName))
        return true;
    captureLive(m_preview);
    Q_EMIT userKeyChanged();
    Q_EMIT footSwChanged();
    Q_EMIT gpioInChanged();
    Q_EMIT gpioOutChanged();
    lib->storeLibraryData(m_selectedIndex, buildImage(m_preview, dataManager()->paramSysVersion()), newName,
                          kStoreSubKind);
    setGraphVisible(true);
    // Every screen showing this entry previews what was stored.
    const WvViewManager* views = dataManager()->viewManager();
    for (int screen = 0; views && screen < dataManager()->numScreens(); ++screen) {
        auto* other = qobject_cast<KvUserDefConLibraryViewModel*>(
            views->getViewModel(WvViewManager::KUserDefConLibraryView, screen));
        if (other && other->selectedIndex() == m_selectedIndex)
            other->setSelectedIndex(m_selectedIndex);
    }
    Q_EMIT dataManager()->messagePopup(
        screenId(), QStringLiteral("Store to <u>%1 %2</u> complete").arg(entryNumberText(m_selectedIndex), newName));
    return true;
}

QString KvUserDefConLibraryViewModel::storeLibrary()
{
    const QString name = QStringLiteral("UDC_") + QDateTime::currentDateTime().toString(QStringLiteral("MMddhhmm"));
    const WvLibraryUserDefCon* lib = library();
    if (!lib || !lib->isNameUnique(name, m_selectedIndex))
        return name;
    storeLibrary(name);
    return QString();
}

void KvUserDefConLibraryViewModel::undo_redo()
{
    WvLibraryUserDefCon* lib = library();
    if (!lib || requestOnline(kUndoRedo, 0, QString()))
        return;
    lib->setUndoOrRedo(lib->undoOrRedo() ? 0 : 1);
    const int previous = lib->previousUdcLibIndex;
    lib->previousUdcLibIndex = lib->lastUdcLibIndex();
    // The buffered controls become the preview, the live ones the next undo state.
    const ControlSet& buffer = lib->undoBuffer;
    for (int k = 0; k < kKeys; ++k)
        copyKey(m_preview.userKeys.at(k), buffer.userKeys.at(k));
    copyAssign(m_preview.footSw, buffer.footSw);
    for (int p = 0; p < kGpios; ++p) {
        copyAssign(m_preview.gpioIn.at(p), buffer.gpioIn.at(p));
        copyAssign(m_preview.gpioOut.at(p), buffer.gpioOut.at(p));
    }
    m_preview.extUserKeyBtnSize = buffer.extUserKeyBtnSize;
    m_preview.muteGroups->copyFrom(*buffer.muteGroups);
    m_preview.soloGroups->copyFrom(*buffer.soloGroups);
    captureLive(lib->undoBuffer);
    const QList<bool> flags = lib->lastUndoRedoParameter();
    if (flags.value(0))
        applyUserKeys(m_preview);
    if (flags.value(1)) {
        applyFootSw(m_preview);
        applyGpioIn(m_preview);
    }
    if (flags.value(2))
        applyGpioOut(m_preview);
    lib->setLastUdcLibIndex(previous);
    Q_EMIT dataManager()->messagePopup(screenId(), lib->undoOrRedo() ? QStringLiteral("REDO complete")
                                                                     : QStringLiteral("UNDO complete"));
    dataManager()->updateUserKeyLedAll();
}
