#include "sim/zhardsim.h"

#include "app/processobjects.h"
#include "did/kvdidbank.h"

#include <QDebug>

namespace {

// Bus channel ids in table order: MIX 1-22, then FX RTN 1-4; the send DIDs of one
// kind run through the same order, so each table is a start DID plus the position.
QHash<quint16, quint16> busTable(quint16 firstMixDid)
{
    QHash<quint16, quint16> t;
    for (int k = 0; k < 22; ++k)
        t.insert(quint16(0x300 + k), quint16(firstMixDid + k));
    for (int k = 0; k < 4; ++k)
        t.insert(quint16(0x200 + k), quint16(firstMixDid + 22 + k));
    return t;
}

} // namespace

const QHash<quint16, quint16> ZHardSim::s_sendLvlDidByBus = busTable(0xE1F0);
const QHash<quint16, quint16> ZHardSim::s_sendSwDidByBus = busTable(0xE250);
const QHash<quint16, quint16> ZHardSim::s_sendPreDidByBus = busTable(0xE230);

ZHardSim::ZHardSim(QObject* parent)
    : QObject(parent)
{
    // The console-side free functions reach the simulator through this pointer.
    if (!g_hardsim)
        g_hardsim = this;
    attachBank();
    // The bank builds its channel lists at its first construction.
    const QList<quint16>& channels = KvDidBank::chAllModules;
    for (quint16 chid : channels) {
        m_faderStarted.insert(chid, false);
        m_faderStopped.insert(chid, false);
    }
    for (int i = 0; i < kGpioOutCount; ++i) {
        m_gpioOutLevel[i] = 1;
        m_gpioOutCounter[i] = 0;
    }
}

ZHardSim::~ZHardSim()
{
    detachBank();
    QMutexLocker locker(&m_replyLock);
    qDeleteAll(m_replies);
    m_replies.clear();
}

void ZHardSim::attachBank()
{
    if (m_bank == g_didbank && (m_fxConnection || !g_didbank))
        return;
    detachBank();
    if (!g_didbank) {
        qDebug() << "ZHardSim::ZHardSim(QObject*)" << "g_didbank == nullptr";
        return;
    }
    m_bank = g_didbank;
    m_fxConnection = connect(g_didbank, &KvDidBank::sig_FxTypeChanged, this,
                             &ZHardSim::slot_FxTypeChanged);
    // Queued: the console's reaction runs after the store that caused it.
    m_hookConnection = connect(g_didbank, &KvDidBank::sig_hook_insert_value, this,
                               &ZHardSim::slot_hook_insert_value, Qt::QueuedConnection);
    // Counted as they are posted: of a run of stores (a recall makes hundreds)
    // only the last refreshes the GPIO levels and key LEDs, which read the bank
    // as the whole run left it.
    m_hookCountConnection = connect(g_didbank, &KvDidBank::sig_hook_insert_value, this,
                                    &ZHardSim::noteHookQueued, Qt::DirectConnection);
}

void ZHardSim::detachBank()
{
    if (m_fxConnection)
        disconnect(m_fxConnection);
    if (m_hookConnection)
        disconnect(m_hookConnection);
    if (m_hookCountConnection)
        disconnect(m_hookCountConnection);
    m_hookCountConnection = {};
    m_hooksQueued = 0;
    m_fxConnection = {};
    m_hookConnection = {};
    m_bank = nullptr;
}

void ZHardSim::setDcaLists(QList<QObject*>* dcas, QList<QObject*>* dcaHierarchies)
{
    m_dcas = dcas;
    m_dcaHierarchies = dcaHierarchies;
}

void ZHardSim::setSof_chid(int chid)
{
    if (chid == m_sof_chid)
        return;
    m_sof_chid = chid;
    Q_EMIT sof_chidChanged();
    refreshUserKeyLeds();
}

// The two slates exclude each other.
void ZHardSim::setTb_slate(bool on)
{
    if (on == m_tb_slate)
        return;
    m_tb_slate = on;
    Q_EMIT tb_slateChanged();
    refreshUserKeyLeds();
    if (m_tb_slate && m_rtb_slate)
        setRtb_slate(false);
}

void ZHardSim::setRtb_slate(bool on)
{
    if (on == m_rtb_slate)
        return;
    m_rtb_slate = on;
    Q_EMIT rtb_slateChanged();
    refreshUserKeyLeds();
    if (m_tb_slate && m_rtb_slate)
        setTb_slate(false);
}

quint8 ZHardSim::monitorMuteResult(int monitor) const
{
    return monitor == 0 || monitor == 1 ? m_monitorMuteResult[monitor] : 0;
}
