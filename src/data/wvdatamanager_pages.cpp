// Page requests to the console screen's main view, the HOME-key query and the
// queries and setters on the blocks.
#include "wvdatamanager.h"

#include "data/didreadings.h"

#include <QDebug>

#include "app/printsegdebug.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "surface/kvmeterreceiver.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kNoChid = 0xFFFF;
constexpr int kHomeLockItem = 7;
constexpr int kSelectedDcaScreens = 3;

QVariant variantList(const QList<QVariant>& list)
{
    return QVariant(QVariantList(list));
}

QObject* firstMainView(const QList<QPointer<QObject>>& mainViews)
{
    return mainViews.isEmpty() ? nullptr : mainViews.first().data();
}
// The main view page requests go to; reports when there is none.
QObject* homeView(const QList<QPointer<QObject>>& mainViews)
{
    QObject* view = firstMainView(mainViews);
    if (!view)
        qDebug() << "home object can't be found";
    return view;
}
} // namespace

void WvDataManager::setMainViews(const QList<QObject*>& mainViews)
{
    m_mainViews.clear();
    for (QObject* view : mainViews)
        m_mainViews.append(view);
}

QList<QObject*> WvDataManager::mainViews() const
{
    QList<QObject*> views;
    for (const QPointer<QObject>& view : m_mainViews)
        views.append(view.data());
    return views;
}

// ---------------------------------------------------------------------------
// Page requests

void WvDataManager::pageChangeRequest(int screenId, int viewType, QList<QVariant>& param, bool history)
{
    qDebug() << "void WvDataManager::pageChangeRequest(int, int, QList<QVariant>&, bool)" << screenId
             << viewType;
    if (screenId < 0 || screenId >= m_numScreens)
        return;
    QObject* view = homeView(m_mainViews);
    if (!view)
        return;
    QMetaObject::invokeMethod(view, "pageChangeWithParam", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(screenId)), Q_ARG(QVariant, QVariant(viewType)),
                              Q_ARG(QVariant, variantList(param)), Q_ARG(QVariant, QVariant(history)));
}

void WvDataManager::pageChangeRequest(int screenId, int viewType, int chid, QList<QVariant>& param,
                                      bool history)
{
    qDebug() << "void WvDataManager::pageChangeRequest(int, int, int, QList<QVariant>&, bool)"
             << screenId << viewType << chid;
    if (screenId < 0 || screenId >= m_numScreens)
        return;
    if (chid < 0) {
        qDebug() << "void WvDataManager::pageChangeRequest(int, int, int, QList<QVariant>&, bool)"
                 << "chid NG" << chid;
        return;
    }
    QObject* view = homeView(m_mainViews);
    if (!view)
        return;
    QMetaObject::invokeMethod(view, "pageChangeWithChParam", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(screenId)), Q_ARG(QVariant, QVariant(viewType)),
                              Q_ARG(QVariant, QVariant(chid)), Q_ARG(QVariant, variantList(param)),
                              Q_ARG(QVariant, QVariant(history)));
}

void WvDataManager::pageChangeRequestWithModule(int screen, int page, int moduleIndex, int chid,
                                                QList<QVariant>& params, bool history)
{
    // The screen bound also keeps blockIndexes in range when it is shorter.
    if (screen < 0 || screen >= m_numScreens || screen >= m_blockIndexes.size())
        return;
    QObject* view = homeView(m_mainViews);
    if (!view)
        return;
    QMetaObject::invokeMethod(view, "pageChangeWithChModuleIndexParam", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(screen)), Q_ARG(QVariant, QVariant(page)),
                              Q_ARG(QVariant, QVariant(m_blockIndexes.at(screen))),
                              Q_ARG(QVariant, QVariant(moduleIndex)), Q_ARG(QVariant, QVariant(chid)),
                              Q_ARG(QVariant, variantList(params)), Q_ARG(QVariant, QVariant(history)));
}

void WvDataManager::pageChangeFullscreenRequest(int screen, int chid, bool correction)
{
    if (screen < 0 || screen >= m_numScreens)
        return;
    QObject* view = homeView(m_mainViews);
    if (!view)
        return;
    QMetaObject::invokeMethod(view, "pageChangeFullscreen", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(screen)), Q_ARG(QVariant, QVariant(chid)),
                              Q_ARG(QVariant, QVariant(correction)));
}

void WvDataManager::pageChangeFullscreenForSelKeyRequest(int screen, int chid, int moduleIndex,
                                                         bool correction)
{
    if (screen < 0 || screen >= m_numScreens || screen >= m_blockIndexes.size())
        return;
    QObject* view = homeView(m_mainViews);
    if (!view)
        return;
    QMetaObject::invokeMethod(view, "pageChangeFullscreenForSelKey", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant(screen)), Q_ARG(QVariant, QVariant(chid)),
                              Q_ARG(QVariant, QVariant(m_blockIndexes.at(screen))),
                              Q_ARG(QVariant, QVariant(moduleIndex)),
                              Q_ARG(QVariant, QVariant(correction)));
}

void WvDataManager::openLockSetupScreen()
{
    QList<QVariant> none;
    pageChangeRequest(0, WvViewManager::KLockSetupView, none, true);
}

void WvDataManager::invokeQmlResetHome()
{
    QObject* view = firstMainView(m_mainViews);
    if (!view) {
        qDebug() << "mainview object can't be found";
        return;
    }
    QMetaObject::invokeMethod(view, "resetHome", Qt::DirectConnection);
}

void WvDataManager::resetHomeForDisableOperation()
{
    QObject* view = firstMainView(m_mainViews);
    if (!view) {
        qDebug() << "mainview object can't be found";
        return;
    }
    // Runs after the current event, which may still be the key press itself.
    QMetaObject::invokeMethod(view, "resetHome", Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Blocks

WvBlock* WvDataManager::block(int index) const
{
    if (index < 0 || index >= m_blocks.size()) {
        printSegDebug(QStringLiteral("WvBlock* WvDataManager::block(int) const"),
                      QStringLiteral("Index invalid"), QString::number(index));
        return nullptr;
    }
    return m_blocks.at(index);
}

bool WvDataManager::isEmpty(int blockIndex)
{
    const WvBlock* b = block(blockIndex);
    if (!b) {
        printSegDebug(QStringLiteral("bool WvDataManager::isEmpty(int)"),
                      QStringLiteral("Index invalid"), QString::number(blockIndex));
        return true;
    }
    return b->isEmpty();
}

WvBlock* WvDataManager::screenMeterBlock(int screen) const
{
    if (m_isDcaSpillOverOn)
        return m_dcaSpillBlocks.value(screen, nullptr);
    if (screen < 0 || screen >= m_blockIndexes.size())
        return nullptr;
    return block(m_blockIndexes.at(screen));
}

void WvDataManager::updatePages(QList<int> blockIndexes)
{
    for (int i = 0; i < blockIndexes.size(); ++i) {
        const int block = blockIndexes.at(i);
        if (block < 0)
            continue;
        if (!DidReading::indexIn(i, m_blockIndexes.size()) || !DidReading::indexIn(block, m_blocks.size())) {
            qDebug() << "updatePages: no screen" << i << "or block" << block;
            continue;
        }
        m_blockIndexes[i] = block;
    }
    noticeViewChange(-1, 0, blockIndexes.isEmpty() ? -1 : blockIndexes.first());
    Q_EMIT blockIndexesChanged(m_blockIndexes);
    sendDisplayUpdate();
    setBlockData();
}

namespace {
// Page code of a 24-fader screen showing block b: the layer assigned to the
// block's layer key picks a range; 36 is "no page".
int pageCode24(const QList<int>& layerKeyAssign, int block)
{
    const int key = block / 3;
    const int e = block % 3;
    const int a = DidReading::indexIn(key, layerKeyAssign.size()) ? layerKeyAssign.at(key) : -1;
    switch (a) {
    case 0:
        return e;
    case 1:
        return 3 + e;
    case 3:
        return 6 + e;
    case 5:
        return 9 + e;
    default:
        return (a >= 6 && a <= 12) ? 3 * a - 6 + e : 36;
    }
}
} // namespace

void WvDataManager::sendDisplayUpdate()
{
    const int screens = m_numScreens == 3 ? 3 : 2;
    const auto b = [this](int s) { return s < m_blockIndexes.size() ? qMax(0, m_blockIndexes.at(s)) : 0; };
    QByteArray value(9, '\0');
    for (int s = 0; s < screens; ++s) {
        value[s] = char(screens == 3 ? pageCode24(m_layerKeyAssign, b(s)) : b(s));
        value[3 + s] = char(b(s) / screens);
        value[6 + s] = char(b(s) % screens);
    }
    if (screens == 2)
        value[2] = char(36);
    sendBytes(quint32(WvDid::KDID_SelectedLayer8chBlockIndex) << 16, value);
}

void WvDataManager::setBlockData()
{
    for (int s = 0; s < m_numScreens; ++s) {
        WvBlock* b = screenMeterBlock(s);
        // A screen without a block keeps its meters as they are.
        if (!b)
            continue;
        if (m_meterReceiver)
            m_meterReceiver->assignBlockMeters(s, b);
    }
}

void WvDataManager::setDca(QList<QObject*> dca)
{
    if (m_dcaList == dca)
        return;
    // Assigned in place: the simulator holds the address of this list.
    m_dcaList = dca;
    Q_EMIT dcaChanged(m_dcaList);
}

void WvDataManager::setLockedLayer(QList<int> lockedLayer)
{
    if (m_lockedLayer == lockedLayer)
        return;
    m_lockedLayer = lockedLayer;
    Q_EMIT lockedLayerChanged(m_lockedLayer);
}

int WvDataManager::chidFromModuleIndex(int index)
{
    const WvModule* module = moduleFromModuleIndex(index);
    return module ? module->chid() : kNoChid;
}

QObject* WvDataManager::getModule(int chid)
{
    return moduleByChid(chid);
}

// ---------------------------------------------------------------------------
// HOME key and the per-screen DCA selection

bool WvDataManager::isHomePressed()
{
    if (!m_keyHandler)
        return false;
    const int status = m_keyHandler->miscKeyState(WvKeyHandler::KMiscHome);
    const bool held = status >= 1 && status <= 3; // PUSH, START, CONT
    // The key served a combination, even while it is locked.
    if (held)
        m_homeComboFlag = true;
    if (m_keyHandler->isLocked(kHomeLockItem))
        return false;
    return held;
}

void WvDataManager::setSelectedDcaIndex(int screen, int dca)
{
    if (screen < 0 || screen >= kSelectedDcaScreens)
        return;
    m_selectedDcaIndex[screen] = dca;
}

int WvDataManager::selectedDcaIndex(int screen) const
{
    return (screen >= 0 && screen < kSelectedDcaScreens) ? m_selectedDcaIndex[screen] : -1;
}
