#include "kvuserdefconlibraryviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "library/wvlibraryuserdefcon.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "library/wvsnapshot.h"
#include "view/wvviewmanager.h"

KvUserDefConLibraryViewModel::KvUserDefConLibraryViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefConLibraryView, dataManager, parent)
{
}

KvUserDefConLibraryViewModel::~KvUserDefConLibraryViewModel() = default;

void KvUserDefConLibraryViewModel::appDisplayLibraryData(const QByteArray& data)
{
    m_previewData = data;
    Q_EMIT previewDataChanged();
}

namespace {
// Console library type of the user-defined-control library.
constexpr int kLibraryType = 8;
constexpr int kRecall = 0;
constexpr int kStore = 1;
constexpr int kUndoRedo = 9;
} // namespace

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

int KvUserDefConLibraryViewModel::setSelectedIndex(int index)
{
    if (m_selectedIndex != index) {
        m_selectedIndex = index;
        Q_EMIT selectedIndexChanged(index);
    }
    WvLibraryUserDefCon* lib = library();
    const WvSnapShot* entry = lib ? lib->entry(index) : nullptr;
    if (!entry || entry->empty() || entry->future())
        return -1;
    WvDataManager* data = dataManager();
    if (!data->isConsoleLinkOffline())
        data->sendInt32(DidAddress::address(WvDid::KDID_AppLibRequestRiff, kLibraryType), index);
    return 0;
}

void KvUserDefConLibraryViewModel::recallLibrary()
{
    WvLibraryUserDefCon* lib = library();
    if (!lib || !lib->entry(m_selectedIndex)) {
        qDebug() << "void KvUserDefConLibraryViewModel::recallLibrary()" << "no entry" << m_selectedIndex;
        return;
    }
    lib->setRestoreListPosition(m_selectedIndex);
    lib->previousUdcLibIndex = lib->lastUdcLibIndex();
    lib->setLastUdcLibIndex(m_selectedIndex);
    if (requestOnline(kRecall, m_selectedIndex, QString()))
        return;
    // Offline the groups that are not recall-safe take part in the recall.
    const QList<bool> safe = lib->parameterSafe();
    lib->setLastUndoRedoParameter({!safe.value(0), !safe.value(1), !safe.value(2)});
    const WvSnapShot* entry = lib->entry(m_selectedIndex);
    Q_EMIT dataManager()->messagePopup(screenId(), QStringLiteral("Recall <u>\"%1%2 %3 complete")
                                                       .arg(m_selectedIndex > 127 ? QStringLiteral("P") : QString())
                                                       .arg(entryNumberText(m_selectedIndex), entry->name()));
    dataManager()->updateUserKeyLedAll();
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
    WvSnapShot* target = lib ? lib->entry(m_selectedIndex) : nullptr;
    if (!target)
        return false;
    for (int i = 0; i < lib->entries().size(); ++i) {
        const WvSnapShot* other = lib->entry(i);
        if (i != m_selectedIndex && other && other->name() == newName)
            return false;
    }
    lib->setRestoreListPosition(m_selectedIndex);
    lib->setLastUdcLibIndex(m_selectedIndex);
    if (requestOnline(kStore, m_selectedIndex, newName))
        return true;
    target->set_name(newName);
    target->setEmpty(false);
    Q_EMIT dataManager()->messagePopup(
        screenId(), QStringLiteral("Store to <u>%1 %2</u> complete").arg(entryNumberText(m_selectedIndex), newName));
    return true;
}

void KvUserDefConLibraryViewModel::undo_redo()
{
    WvLibraryUserDefCon* lib = library();
    if (!lib || requestOnline(kUndoRedo, 0, QString()))
        return;
    lib->setUndoOrRedo(lib->undoOrRedo() ? 0 : 1);
    const int previous = lib->previousUdcLibIndex;
    lib->previousUdcLibIndex = lib->lastUdcLibIndex();
    lib->setLastUdcLibIndex(previous);
    Q_EMIT dataManager()->messagePopup(screenId(), lib->undoOrRedo() ? QStringLiteral("REDO complete")
                                                                     : QStringLiteral("UNDO complete"));
    dataManager()->updateUserKeyLedAll();
}
