#include "kvuserdefconlibraryviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "library/wvlibraryuserdefcon.h"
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

void KvUserDefConLibraryViewModel::setSelectedIndex(int index)
{
    m_selectedIndex = index;
}

// The library entry itself stays with the console; the page remembers which one
// was recalled last.
void KvUserDefConLibraryViewModel::recallLibrary()
{
    WvLibraryUserDefCon* library = dataManager() ? dataManager()->libraryUserDefConObject() : nullptr;
    if (!library || !library->entry(m_selectedIndex)) {
        qDebug() << "void KvUserDefConLibraryViewModel::recallLibrary()" << "no entry" << m_selectedIndex;
        return;
    }
    library->setLastUdcLibIndex(m_selectedIndex);
}

bool KvUserDefConLibraryViewModel::storeLibrary(const QString& name)
{
    WvLibraryUserDefCon* library = dataManager() ? dataManager()->libraryUserDefConObject() : nullptr;
    WvSnapShot* target = library ? library->entry(m_selectedIndex) : nullptr;
    if (!target)
        return false;
    const QList<QObject*> entries = library->entries();
    for (int i = 0; i < entries.size(); ++i) {
        const WvSnapShot* other = library->entry(i);
        if (i != m_selectedIndex && other && !other->empty() && !name.isEmpty() && other->name() == name)
            return false;
    }
    target->set_name(name);
    target->setEmpty(false);
    return true;
}

void KvUserDefConLibraryViewModel::undo_redo()
{
    WvLibraryUserDefCon* library = dataManager() ? dataManager()->libraryUserDefConObject() : nullptr;
    if (library)
        library->setUndoOrRedo(library->undoOrRedo() ? 0 : 1);
}
