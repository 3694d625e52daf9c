// Construction, destruction, the test feed and the built-in fonts.
#include "wvdatamanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstring>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/zsingleinstanceguard.h"
#include "data/applicationfonts.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "model/wvblock.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "names/kvfilesave.h"
#include "data/wvdatamanager_rta.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kUserKeyLedCount = 82;
constexpr int kFaderStartCount = 40;
constexpr int kSlotCount = 2;
constexpr int kNoAssignChid = 0xFFFF;
} // namespace

WvDataManager::WvDataManager(QObject* parent)
    : QObject(parent)
{
    // Never used at run time: a safe model so that the initialisation can run.
    m_numScreens = 2;
    construct();
    init();
    createDataProcessors();
    setGlobalLoadSetting(m_loadSetting);
}

WvDataManager::WvDataManager(int numScreens, QObject* parent)
    : QObject(parent)
{
    construct();
    buildEmptyBlock();
    set_numScreens(numScreens);
    init();
    createDataProcessors();
    setGlobalLoadSetting(m_loadSetting);
}

// The steps both constructors share, up to the placeholder block.
void WvDataManager::construct()
{
    m_loadSetting = new WvLoadSetting(this);
    g_dataManager = this;
    m_inputSrcStatic = new WvInputSource(this);
    setGlobalLoadSetting(m_loadSetting);

    for (QTimer*& timer : m_tapTempoTimers) {
        timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(true);
    }

    m_valueBuffer = new uint8_t[kValueBufferSize];
    std::memset(m_valueBuffer, 0, kValueBufferSize);
    m_valueBufferDirty = 0;

    for (int i = 0; i < kSlotCount; ++i)
        m_slotCardNameArray.append(QString());
    for (int i = 0; i < kFaderStartCount; ++i)
        m_faderStarted.append(false);

    m_internalUserKeyLeds = QList<int>(kUserKeyLedCount, 0);
    m_rta = createRtaDataManager(this, this);
    connectLink();
}

void WvDataManager::buildEmptyBlock()
{
    // No parent: it survives every model change and goes with the destructor.
    m_empty_blocks = new WvBlock(nullptr);
    QObject* noAssign = moduleByChid(kNoAssignChid);
    m_empty_blocks->setBlock(QList<QObject*>(WvBlock::kSlots, noAssign));
    m_empty_blocks->setIsEmpty(true);
}

WvDataManager::~WvDataManager()
{
    qDebug() << "virtual WvDataManager::~WvDataManager()";
    m_application.stop();
    // Pending module announcements go with the modules.
    if (m_moduleBatchOpen)
        WvModule::endBatch(false);
    // The name-file saver may still be writing: saves already queued run, however
    // long they take, before the teardown below ends its thread.
    if (m_fileSaveThread && m_fileSave && m_fileSaveThread->isRunning()) {
        QThread* thread = m_fileSaveThread;
        // Without an application object the thread's loop delivers no queued
        // call, and nothing can have queued a save either: stop it directly.
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(m_fileSave, [thread] { thread->quit(); }, Qt::QueuedConnection);
        else
            thread->quit();
        thread->wait();
    }
    // The model teardown of a model change: it owns the objects without a
    // parent (meters, recorder, error alert).
    releaseModelObjects();
    delete m_singleInstanceGuard;
    m_singleInstanceGuard = nullptr;
    delete[] m_valueBuffer;
    m_valueBuffer = nullptr;
    delete m_empty_blocks;
    m_empty_blocks = nullptr;
}

void WvDataManager::set_numScreens(int numScreens)
{
    m_numScreens = numScreens;
    if (!g_didbank)
        g_didbank = new KvDidBank;
    g_didbank->setNScreens(numScreens);
    if (numScreens == 2)
        modelPathWord = QStringLiteral("/XA16");
    else if (numScreens == 3)
        modelPathWord = QStringLiteral("/XA24");
    Q_EMIT numScreensChanged(numScreens);
}

void WvDataManager::feedTestData(QString url, int type)
{
    // A file URL becomes a local path with its leading "/" kept; a plain path is used as it is.
    const QUrl asUrl(url);
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : url;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "feedTestData" << "cannot open" << path;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty() || type != 1)
        return;
    QByteArray payload = bytes.mid(1);
    data(payload, WvNetApplication::eSID(quint8(bytes.at(0))));
}

QList<int> WvDataManager::loadApplicationFonts(const QString& folder)
{
    return addApplicationFonts(folder, AppFontSet::All);
}

QList<int> addApplicationFonts(const QString& folder, AppFontSet set)
{
    // The faces the window's texts are drawn with; without them the system's
    // fallback changes every text width.
    static const char* const kNeeded[] = {"NotoSans-Bold.ttf", "NotoSans-CondensedBold.ttf",
                                          "NotoSans-ExtraCondensedBold.ttf", "NotoSansMono-Bold.ttf",
                                          "NotoSansMono-CondensedBold.ttf", "NotoSans-Medium.ttf",
                                          "NotoSansMono-Regular.ttf"};
    // Every text of the connection screen is "Noto Sans" bold.
    const auto wanted = [set](const QString& name) {
        const bool firstFrame = name == QLatin1String("NotoSans-Bold.ttf");
        return set == AppFontSet::All || firstFrame == (set == AppFontSet::FirstFrame);
    };
    QList<int> ids;
    const QDir dir(folder);
    const QStringList names = dir.exists()
        ? dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Unsorted)
        : QStringList();
    for (const char* needed : kNeeded) {
        if (wanted(QString::fromLatin1(needed)) && !names.contains(QLatin1String(needed)))
            BPLog::instance()->logLine(QStringLiteral("loadApplicationFonts: font file missing: ")
                                       + dir.filePath(QLatin1String(needed)));
    }
    for (const QString& name : names) {
        if (!wanted(name))
            continue;
        const QString path = dir.filePath(name);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            BPLog::instance()->logLine(QStringLiteral("loadApplicationFonts: font not added: ") + path);
        else
            ids.append(id);
    }
    return ids;
}
