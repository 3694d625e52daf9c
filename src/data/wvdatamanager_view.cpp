// The data manager's side of the view framework: the view manager and the
// locked-key popups, page-change requests, module values for the view models,
// encoder LEDs and the flags the navigation reads.
#include "wvdatamanager.h"

#include <QDebug>
#include <QQmlApplicationEngine>

#include "app/printsegdebug.h"
#include "data/didreadings.h"
#include "app/processobjects.h"
#include "dante/kvexternaldante.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "names/kvlayersetup.h"
#include "names/kvnames.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvmetermanager.h"
#include "view/wvlockedpopupmanager.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kEncodersPerScreen = 8;

// Panel-lock item -> lock type of the popup; -1 for items without a popup.
constexpr int kLockTypeByItem[] = {0, -1, 1, -1, 11, 12, -1, 6, 7, 14, -1, 13, 5, 9, 10, 15, 8};

QList<QObject*> qmlObjectsNamed(const QString& name)
{
    QList<QObject*> found;
    if (!g_engine)
        return found;
    const QList<QObject*> roots = g_engine->rootObjects();
    for (QObject* root : roots) {
        if (!root)
            continue;
        if (root->objectName() == name)
            found.append(root);
        found.append(root->findChildren<QObject*>(name));
    }
    return found;
}

} // namespace

// ---------------------------------------------------------------------------
// Flags and properties read by the navigation

void WvDataManager::set_blockIndexes(const QList<int>& blockIndexes)
{
    if (m_blockIndexes == blockIndexes)
        return;
    m_blockIndexes = blockIndexes;
    Q_EMIT blockIndexesChanged(m_blockIndexes);
}

void WvDataManager::set_meterScreenKeep(bool keep)
{
    if (m_meterScreenKeep == keep)
        return;
    m_meterScreenKeep = keep;
    Q_EMIT meterScreenKeepChanged(keep);
}

void WvDataManager::set_fullscreenMode(bool mode)
{
    if (m_fullscreenMode == mode)
        return;
    m_fullscreenMode = mode;
    Q_EMIT fullscreenModeChanged(mode);
    if (!mode && m_viewManager)
        m_viewManager->setIsFullscreen(false);
}

void WvDataManager::set_isDcaSpillOverOn(bool on)
{
    if (m_isDcaSpillOverOn == on)
        return;
    m_isDcaSpillOverOn = on;
    Q_EMIT isDcaSpillOverOnChanged();
}

void WvDataManager::appSetInOperationFlag(bool inOperation)
{
    m_appInOperationFlag = inOperation;
}

// ---------------------------------------------------------------------------
// Modules

WvModule* WvDataManager::moduleFromModuleIndex(int position) const
{
    const int block = position / WvBlock::kSlots;
    const int slot = position % WvBlock::kSlots;
    if (position >= m_numScreens * 7 * WvBlock::kSlots)
        return qobject_cast<WvModule*>(mainLRModule());
    if (position >= 0 && !m_isDcaSpillOverOn) {
        if (const WvBlock* b = (block < m_blocks.size()) ? m_blocks.at(block) : nullptr) {
            if (WvModule* module = b->module(slot))
                return module;
        } else {
            printSegDebug(QStringLiteral("WvModule* WvDataManager::moduleFromModuleIndex(int) const"),
                          QStringLiteral("WvBlock invalid"), QString::number(block));
        }
    } else if (position >= 0 && position < m_numScreens * WvBlock::kSlots && block < m_dcaSpillBlocks.size()) {
        if (const WvBlock* b = m_dcaSpillBlocks.at(block)) {
            if (WvModule* module = b->module(slot))
                return module;
        }
    }
    // Anything else is the no-assign module, never null.
    return moduleByChid(0xFFFF);
}

// The screen's edit module when it shows the channel, else the pool's module.
static WvModule* moduleOf(const QList<QObject*>& editModule, WvModule* pooled, int chid)
{
    if (auto* edit = qobject_cast<WvModule*>(editModule.value(0)); edit && edit->chid() == chid)
        return edit;
    return (pooled && pooled->chid() == chid) ? pooled : nullptr;
}

int WvDataManager::getModuleValue(int screenId, int chid, int did, int& out) const
{
    Q_UNUSED(screenId)
    WvModule* module = moduleOf(m_editModule, moduleByChid(chid), chid);
    if (!module)
        return -1;
    out = module->param(did);
    return 0;
}

int WvDataManager::setModuleValue(int screenId, int chid, int did, int value)
{
    Q_UNUSED(screenId)
    WvModule* module = moduleOf(m_editModule, moduleByChid(chid), chid);
    if (!module)
        return -1;
    module->setParam(did, value);
    return 0;
}

// ---------------------------------------------------------------------------
// Encoder LEDs

void WvDataManager::setEncoderLed(int index, int status, int colour, bool force)
{
    if (index < 0 || index >= m_encoderLeds.size())
        return;
    QPair<int, int>& led = m_encoderLeds[index];
    if (force || led.second != colour)
        sendUInt8(quint32(WvDid::KDID_LEDColorEncorder) << 16 | quint32(index), colour);
    if (force || led.first != status)
        sendUInt8(quint32(WvDid::KDID_LEDStatusEncorder) << 16 | quint32(index), status);
    led = qMakePair(status, colour);
}

void WvDataManager::setEncoderLedBlock(int screenId, const QList<QPair<int, int>>& leds, bool force)
{
    if (screenId < 0 || screenId * kEncodersPerScreen + kEncodersPerScreen > m_encoderLeds.size()
        || leds.size() != kEncodersPerScreen)
        return;
    bool changed = force;
    QByteArray value;
    for (int i = 0; i < kEncodersPerScreen; ++i) {
        QPair<int, int>& led = m_encoderLeds[screenId * kEncodersPerScreen + i];
        changed = changed || led != leds.at(i);
        led = leds.at(i);
        value.append(char(leds.at(i).first)).append(char(leds.at(i).second));
    }
    if (changed)
        sendBytes(quint32(WvDid::KDID_EncorderLedBlock) << 16 | quint32(screenId), value);
}

// ---------------------------------------------------------------------------
// Page changes

void WvDataManager::handleViewChanged(int screenId, int nextView, int previousView)
{
    // The select-key LEDs follow the channels open in edit views.
    Q_UNUSED(screenId)
    Q_UNUSED(nextView)
    Q_UNUSED(previousView)
}

// ---------------------------------------------------------------------------
// Locked keys

void WvDataManager::handleLockedKeyPressed(WvKeyHandler::eKeyLockType type)
{
    const int item = int(type);
    if (!DidReading::indexIn(item, qsizetype(std::size(kLockTypeByItem))) || kLockTypeByItem[item] < 0)
        return;
    if (m_lockedPopupManager)
        m_lockedPopupManager->lockedKeyPressed(kLockTypeByItem[item]);
}

void WvDataManager::showLockedPopup(WvLockedPopupManager::eLockType type)
{
    const QList<QObject*> views = qmlObjectsNamed(QStringLiteral("mainview"));
    if (views.isEmpty()) {
        qDebug() << "showLockedPopup" << "mainview object can't be found";
        return;
    }
    for (QObject* view : views)
        QMetaObject::invokeMethod(view, "lockUpPopupTrigger", Q_ARG(QVariant, int(type)));
}
