// The reader frame: file and image checks, model conversion flags, the recall
// preparation, the chunk walk, the after-walk defaults and upgrade, and the
// refresh of the derived state and the screens.
#include "kvparseriff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "sim/consoleroutines.h"
#include "sim/zhardsim.h"
#include "sysdata/rifflayout.h"

namespace {

constexpr quint16 kSendFollowsChMute = 0xE272;
constexpr quint16 kSoundCheck = 0xF754;
constexpr int kModelOffset = 16;
constexpr int kModelChunkOffset = 10;
constexpr int kModelChunkSize = 20; // header, "MDLN", length and the 32-bit code
constexpr int kNoAssign = 0xFFFF;

// The modules whose screens the refresh redraws (the FX sends have none of their own).
constexpr struct
{
    int first;
    int count;
} kRefreshedModules[] = {{0, 40}, {256, 2}, {512, 4}, {768, 22}, {1024, 1}, {1536, 8}, {1792, 8}};

const char* const kFxMemoryTags[] = {"V00E", "V00F", "V010", "V011", "V012", "V013", "V014", "V015"};

} // namespace

KvParseRiff::KvParseRiff(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_dataManager(manager)
{
}

KvParseRiff::~KvParseRiff() = default;

void KvParseRiff::resetState()
{
    m_sendFollowsChMuteSeen = false;
    m_fileDataVersion = 0;
}

QByteArray KvParseRiff::formType() const
{
    return QByteArrayLiteral("snp ");
}

bool KvParseRiff::acceptChunk(const QByteArray&)
{
    return true;
}

void KvParseRiff::restoreRouterBackup(const QByteArray&, int, bool) {}

void KvParseRiff::loadParameterSafe()
{
    const WvSettings* settings = m_dataManager ? m_dataManager->settingsObject() : nullptr;
    const QList<int> safe = settings ? settings->parameterSafe() : QList<int>();
    for (int k = 0; k < kParamSafeCount; ++k)
        m_paramSafe[k] = k < safe.size() && safe.at(k) != 0;
}

// ---- entry points ----

void KvParseRiff::execParseRiffFile(const QString& path)
{
    if (m_dataManager)
        m_dataManager->setUserKeyToggle(-1);
    QFile file(path);
    if (!file.exists()) {
        qDebug() << "ERROR file not exist" << path << QDir::currentPath();
        return;
    }
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "ERROR file not open" << path;
        return;
    }
    QByteArray data = file.readAll();
    file.close();
    if (m_parsing) {
        m_pending.append({data, true, m_onAirTally});
        return;
    }
    parseFileData(data);
    runPending();
}

void KvParseRiff::execParseRiff(QByteArray& data)
{
    if (m_parsing) {
        m_pending.append({data, false, m_onAirTally});
        return;
    }
    parseImage(data);
    runPending();
}

void KvParseRiff::runPending()
{
    while (!m_parsing && !m_pending.isEmpty()) {
        Pending next = m_pending.takeFirst();
        m_onAirTally = next.onAirTally;
        if (next.fromFile)
            parseFileData(next.data);
        else
            parseImage(next.data);
    }
}

void KvParseRiff::parseFileData(QByteArray& data)
{
    const bool offline = m_dataManager && m_dataManager->isConsoleLinkOffline();
    if (offline) {
        // FX types set by the image must not make the simulator load FX defaults.
        g_fxTypeChangeNotify = false;
        m_dataManager->sendUInt8(quint32(WvDid::KDID_AppReadingRIFF) << 16, 1);
    }
    parseImage(data);
    if (offline) {
        g_fxTypeChangeNotify = true;
        m_dataManager->sendUInt32(quint32(WvDid::KDID_AppRefreshSoloDCA) << 16, 0);
        if (WvSettings* settings = m_dataManager->settingsObject())
            Q_EMIT settings->sig_completeCloseProcessing();
        m_dataManager->sendUInt8(quint32(WvDid::KDID_AppReadingRIFF) << 16, 0);
        afvInitialize(false);
        m_dataManager->resetTalkback();
        if (g_hardsim)
            g_hardsim->initFaderStartStates();
    }
}

// ---- the parse ----

void KvParseRiff::parseImage(QByteArray& data)
{
    if (!data.startsWith("RIFF")) {
        qDebug() << "ng no riff";
        return;
    }
    const QByteArray form = formType();
    if (!RiffLayout::hasHeader(data, form.constData())) {
        qDebug() << "void KvParseRiff::execParseRiff(QByteArray&)"
                 << "ng no snp" << data.left(16).toHex(' ') << form;
        return;
    }
    m_parsing = true;
    WvDataManager* dm = m_dataManager;
    if (dm)
        dm->set_recalling(true);

    m_dataXa16ToModelXa24 = false;
    m_dataXa24ToModelXa16 = false;
    int pos = RiffLayout::kHeaderSize;
    RiffLayout::Chunk first;
    if (RiffLayout::chunkAt(data, kModelChunkOffset, first) && first.tag == "MDLN") {
        // Fewer than 20 bytes hold no whole model code; the walk then goes on by the pad rule.
        if (data.size() >= kModelChunkSize && first.length >= 4) {
            const qint32 model = qint32(RiffLayout::le32(data.constData() + kModelOffset));
            const int screens = dm ? dm->numScreens() : 0;
            if (model == 0 && screens == 3) {
                m_dataXa16ToModelXa24 = true;
                qDebug() << "m_dataXa16ToModelXa24 true";
            } else if (model == 1 && screens == 2) {
                m_dataXa24ToModelXa16 = true;
                qDebug() << "m_dataXa24ToModelXa16 true";
            }
        }
        pos = RiffLayout::nextChunk(kModelChunkOffset, first.length);
    }

    // Preparation: everything the walk reads is taken from the state before it.
    if (dm)
        dm->setDcaSpills(false, 0xFFFF, false);
    updateModuleRecallSafe();
    loadParameterSafe();
    updateAnalogInputRecallSafe();
    updateQl16nAnalogInputRecallSafe();
    updateOnAirInhibit();
    resetState();
    if (dm)
        dm->setRiffChunksApplying(true);
    if (g_didbank)
        g_didbank->setValueAt(kSoundCheck, 0, 0);
    m_routerBackupV200.clear();
    m_routerBackup.clear();

    const WvSettings* settings = dm ? dm->settingsObject() : nullptr;
    RiffLayout::Chunk chunk;
    while (pos < data.size() && RiffLayout::chunkAt(data, pos, chunk)) {
        if (settings && settings->procType() != 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const quint16 group = RiffLayout::tagGroup(chunk.tag);
        const QByteArray payload = data.mid(chunk.payload(), chunk.available);
        pos = RiffLayout::nextChunk(pos, chunk.length);
        parseNamedChunk(chunk.tag, payload);
        if (acceptChunk(chunk.tag))
            makeDidParameter(group, payload);
    }

    // Images before data version 2 have no send-follows-mute chunk: every bus follows.
    if (!m_sendFollowsChMuteSeen && !parameterSafe(1))
        setModuleDataSource1(kSendFollowsChMute, false, false, false, true, false, true, false, false,
                             QByteArray(4, char(0xFF)), false);
    upgradeDataVersion();
    if (dm)
        dm->setRiffChunksApplying(false);

    // Saved during a recorder sound check: the normal routing lives in the backup blocks.
    qint32 soundCheck = 0;
    if (g_didbank && g_didbank->value(quint32(kSoundCheck) << 16, soundCheck) && soundCheck != 0) {
        if (!m_routerBackupV200.isEmpty()) {
            g_didbank->setValueAt(kSoundCheck, 0, 0);
            restoreRouterBackup(m_routerBackupV200, 2, true);
            m_routerBackupV200.clear();
        }
        if (!m_routerBackup.isEmpty()) {
            g_didbank->setValueAt(kSoundCheck, 0, 0);
            restoreRouterBackup(m_routerBackup, 2, false);
            m_routerBackup.clear();
        }
    }

    if (WvModule* noAssign = dm ? dm->moduleByChid(kNoAssign) : nullptr) {
        if (noAssign->dataSet())
            noAssign->dataSet()->setString(WvDid::KDID_ChName, QStringLiteral("NoAssign"));
        noAssign->setParamQuiet(WvDid::KDID_ChColor, 0);
        noAssign->setParamQuiet(WvDid::KDID_ChIcon, 0);
        noAssign->setParamQuiet(WvDid::KDID_MuteSw, 0);
    }

    if (s_loadingStartupData) {
        // The model change refreshes everything itself once its start-up data are in.
        dm->set_recalling(false);
        m_parsing = false;
        return;
    }
    refreshAfterParse();
    m_parsing = false;
}

void KvParseRiff::refreshAfterParse()
{
    WvDataManager* dm = m_dataManager;
    applyFixedBusSends();
    copyLinkedMixSends();
    validateLabelPorts();
    if (!dm) {
        m_onAirTally = false;
        return;
    }
    dm->setLockedLayer({-1, -1, -1});
    dm->saveCustomLayerAssign();
    dm->setMuteModuleUpdate(true); // a toggle: the screens re-read every mute
    if (WvRouter* router = dm->routerObject())
        Q_EMIT router->routersChanged(router->routers());
    dm->rebuildSendsIndexes();
    Q_EMIT dm->dcaChanged(dm->dca());
    dm->rebuildDcaHierarchy();
    rebuildGroupMutes();
    if (dm->isConsoleLinkOffline())
        rebuildGroupSolos();
    Q_EMIT dm->blocksChanged(dm->blockObjects());
    for (const auto& range : kRefreshedModules) {
        for (int chid = range.first; chid < range.first + range.count; ++chid) {
            if (WvModule* module = dm->moduleByChid(chid); module && module->chid() == chid)
                Q_EMIT module->moduleChanged(module->module());
        }
    }
    Q_EMIT dm->sendTypeChanged(dm->sendTypeList());
    Q_EMIT dm->bussFixedChanged(dm->bussFixed());
    dm->setSendsOnFaderMix(dm->sendsOnFaderMix());
    dm->set_recalling(false);
    dm->refreshCurrentViewLeds();
    dm->redirectViewsFromLinkedChannels();
    dm->updateUserKeyLedAll();
    m_onAirTally = false;
}

// ---- console-internal chunks and the data-version upgrade ----

void KvParseRiff::parseNamedChunk(const QByteArray& tag, const QByteArray& payload)
{
    if (payload.size() < 192)
        return;
    for (int n = 0; n < 8; ++n) {
        if (tag == kFxMemoryTags[n]) {
            if (g_didbank)
                g_didbank->setFxParamTable(n, payload);
            return;
        }
    }
}

void KvParseRiff::upgradeDataVersion()
{
    const int current = m_dataManager ? m_dataManager->paramSysVersion() : 0;
    if (current <= 0)
        return;
    // Compared unsigned: a negative version in a file counts as newer than any.
    const quint32 file = quint32(m_fileDataVersion);
    if (file == 0 && !parameterSafe(11))
        setDuckerDefaults();
    if (current >= 5 && file <= 4 && !parameterSafe(4))
        copyStereoInputRightSide();
    if (current >= 6 && file <= 5)
        setAutoMixerDefaults();
    if (current >= 7 && file <= 6) {
        defaultDyn1KeyIn();
        setFxToFxDefaults();
        resetInputRouting();
    }
}

void KvParseRiff::defaultDyn1KeyIn()
{
    if (parameterSafe(11))
        return;
    // Input channels only: trigger source none, key-in filter off, type 1, frequency 0, Q 27.
    setModuleDataSource16(0xE112, true, false, false, false, false, false, false, false,
                          QByteArray(96, char(0xFF)));
    setModuleDataSource1(0xE113, true, false, false, false, false, false, false, false, QByteArray(6, '\0'),
                         false);
    setModuleDataSource8(0xE114, true, false, false, false, false, false, false, false, QByteArray(48, 1),
                         false);
    setModuleDataSource8(0xE115, true, false, false, false, false, false, false, false, QByteArray(48, 0),
                         false);
    setModuleDataSource8(0xE116, true, false, false, false, false, false, false, false, QByteArray(48, 27),
                         false);
}
