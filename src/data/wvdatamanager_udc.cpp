// User-defined-control functions of user keys, the foot switch and GPIO
// inputs, the MENU shortcuts with their screen queue, and the remote window's
// own user keys.
#include "wvdatamanager.h"

#include "settings/wvkeyassign.h"

#include <QDebug>

#include <utility>

void WvDataManager::handleUserDefinedControlsEvent(const WvKeyAssign* keyAssign, char value, bool fromUserKey,
                                                   bool isExtensionKey)
{
    Q_UNUSED(keyAssign)
    Q_UNUSED(value)
    Q_UNUSED(fromUserKey)
    Q_UNUSED(isExtensionKey)
}

void WvDataManager::handleMenuUserDefinedControlsEvent(const WvKeyAssign* keyAssign, int keyIndex)
{
    Q_UNUSED(keyAssign)
    Q_UNUSED(keyIndex)
}

void WvDataManager::enqueueScreen(const WvKeyAssign* keyAssign)
{
    if (!keyAssign) {
        qDebug() << "void WvDataManager::enqueueScreen(const WvKeyAssign*)" << "keyAssign nullptr";
        return;
    }
    // The copy lives with the source's parent; the queue only watches it.
    auto* copy = new WvKeyAssign(keyAssign->parent());
    copy->setKeyFuncParam(keyAssign->keyFunc(), keyAssign->param());
    m_screenQueue.append(copy);
    QMetaObject::invokeMethod(this, "handleUserDefinedControlsEventScreen", Qt::QueuedConnection);
}

void WvDataManager::handleUserDefinedControlsEventScreen()
{
    if (m_screenQueue.isEmpty())
        return;
    // Newest wins; every copy is freed, a copy whose parent died is skipped.
    const QList<QPointer<WvKeyAssign>> queue = std::exchange(m_screenQueue, {});
    if (WvKeyAssign* newest = queue.last().data())
        handleUserDefinedControlsEventScreen(newest);
    for (const QPointer<WvKeyAssign>& copy : queue)
        delete copy.data();
}

void WvDataManager::handleUserDefinedControlsEventScreen(const WvKeyAssign* keyAssign)
{
    Q_UNUSED(keyAssign)
}

void WvDataManager::hardsim_userkey_offline(int key, int value)
{
    Q_UNUSED(key)
    Q_UNUSED(value)
}

void WvDataManager::hardsim_userkey_remote(int key, int value)
{
    Q_UNUSED(key)
    Q_UNUSED(value)
}
