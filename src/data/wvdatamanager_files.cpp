// The message display, the offline editor's resume files, the built-in
// all-system data, RIFF replies and the snapshot model check.
#include "wvdatamanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/rootpath.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "link/znetdatalink.h"
#include "settings/kvpreferencessetting.h"
#include "sysdata/kvparseriff.h"
#include "sysdata/rifflayout.h"
#include "sysdata/wvparseallsysdata.h"
#include "view/wvviewmanager.h"
#include "viewmodels/setup/wvallsystemdataviewmodel.h"
#include "did/didaddress.h"

namespace {
using DidAddress::address;

constexpr int kHeaderBytes = 20;
using RiffLayout::kFormOffset;
constexpr int kModelChunkOffset = RiffLayout::kHeaderSize;
constexpr int kModelOffset = 16;

QString builtInImagePath(int screens)
{
    return screens == 2 ? QStringLiteral(":/remoteresources/asdbin/XA16/all_sys_data.bin")
                        : QStringLiteral(":/remoteresources/asdbin/XA24/all_sys_data.bin");
}

QString clean(const QString& path)
{
    return QDir::cleanPath(path);
}
} // namespace

// ---- message display ----------------------------------------------------------------

void WvDataManager::displayMessage(const QString& text)
{
    if (!m_messageDisplayEnabled)
        return;
    Q_EMIT sig_messageDisplay(QStringLiteral("V2.3.1 build 1937") + QStringLiteral("\n\n") + text);
}

// ---- all-system-data images ----------------------------------------------------------

int WvDataManager::riffImageModel(const QByteArray& image, const char* form)
{
    if (image.size() < kHeaderBytes || !RiffLayout::hasHeader(image, form)
        || image.mid(kModelChunkOffset, 4) != "MDLN")
        return -1;
    return qFromLittleEndian<qint32>(image.constData() + kModelOffset);
}

bool WvDataManager::applyAllSysDataFile(const QString& path, bool withNetwork)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || riffImageModel(file.read(kHeaderBytes), "ALL ") < 0) {
        qDebug() << "applyAllSysDataFile" << "not an all-system-data image" << path;
        return false;
    }
    file.close();
    qDebug() << "applyAllSysDataFile" << path << (withNetwork ? "with network" : "without network");
    WvParseAllSysData reader(this, withNetwork, nullptr);
    reader.execParseRiffFile(path);
    m_lastAppliedAllSysDataSource = path;
    return true;
}

void WvDataManager::loadBuiltInAllSysData()
{
    const int screens = g_didbank ? g_didbank->nScreens() : m_numScreens;
    const QString path = builtInImagePath(screens);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "loadBuiltInAllSysData" << "cannot open" << path;
        return;
    }
    file.close();
    qDebug() << "loadBuiltInAllSysData" << path;
    if (applyAllSysDataFile(path, true))
        m_lastAppliedAllSysDataSource = path;
}

// ---- resume files --------------------------------------------------------------------

QString WvDataManager::resumeFileName() const
{
    QString name = m_numScreens == 3 ? QStringLiteral("resume/resume_xa24") : QStringLiteral("resume/resume_xa16");
    if (m_f_offlineDp)
        name += QStringLiteral("dp");
    return name + QStringLiteral(".asd5");
}

QString WvDataManager::resumeFilePath() const
{
    return clean(aurivoxRootFolder() + resumeFileName());
}

void WvDataManager::saveResumeFile()
{
    const bool requested = m_resumeSaveRequested;
    m_resumeSaveRequested = false;
    if (!isConsoleLinkOffline() || !requested)
        return;
    const QString path = resumeFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qDebug() << "saveResumeFile" << "cannot create" << QFileInfo(path).absolutePath();
        return;
    }
    // The save builds the package beside the old one and replaces it only when whole.
    WvAllSystemDataViewModel* model = allSystemDataViewModel();
    if (!model) {
        qDebug() << "saveResumeFile" << "no all-system-data view model";
        return;
    }
    if (!model->appOfflineSaveASD(path))
        qDebug() << "saveResumeFile" << "cannot write" << path;
    else
        qDebug() << "saveResumeFile" << path;
}

void WvDataManager::saveResumeFileIfRequested()
{
    saveResumeFile();
}

void WvDataManager::saveResumeOnTerminate()
{
    saveResumeFileIfRequested();
}

WvAllSystemDataViewModel* WvDataManager::allSystemDataViewModel() const
{
    return m_viewManager ? qobject_cast<WvAllSystemDataViewModel*>(
               m_viewManager->getViewModel(WvViewManager::KAllSystemDataView, 0))
                         : nullptr;
}

bool WvDataManager::loadResumeFile()
{
    if (!isConsoleLinkOffline())
        return false;
    const QString path = resumeFilePath();
    bool loaded = false;
    if (QFileInfo(path).isFile()) {
        WvAllSystemDataViewModel* model = allSystemDataViewModel();
        if (model)
            loaded = model->appOfflineLoadASD(path, true);
        else
            qDebug() << "loadResumeFile" << "no all-system-data view model";
        if (loaded)
            m_lastAppliedAllSysDataSource = path;
    }
    if (!loaded)
        qDebug() << "The file load failed" << path;
    return loaded;
}

void WvDataManager::deleteResumeFile()
{
    QFile::remove(resumeFilePath());
}

// ---- RIFF replies ---------------------------------------------------------------------

void WvDataManager::appRiffDecode(QByteArray* data)
{
    qDebug() << "void WvDataManager::appRiffDecode(QByteArray*)" << __LINE__;
    if (!data)
        return;
    const QString path = clean(aurivoxRootFolder() + QStringLiteral("riffdata"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*data) != data->size() || !file.commit()) {
        const QString text =
            QStringLiteral("void WvDataManager::appRiffDecode(QByteArray*)Error: file store: ") + path;
        displayMessage(text);
        qDebug() << text;
        return;
    }
    const QByteArray form = data->mid(kFormOffset, 4);
    if (form == "snp ") {
        // Online the reader leaves out what the on-air inhibit protects.
        const bool onAir = !isConsoleLinkOffline() && m_preferences && m_preferences->status_OATallyInput();
        if (m_parseRiff) {
            m_parseRiff->setOnAirTally(onAir);
            m_parseRiff->execParseRiffFile(path);
        }
    } else if (form == "ALL ") {
        if (m_parseRiff)
            m_parseRiff->setOnAirTally(false);
        bool withNetwork = false;
        if (!isConsoleLinkOffline() && g_didbank) {
            qint32 mask = 0;
            withNetwork = g_didbank->value(address(WvDid::KDID_AppAsdLoadingMaskFlag, 0), mask) && mask == 1;
        }
        applyAllSysDataFile(path, withNetwork);
    }
    if (isConsoleLinkOffline() && m_settings)
        Q_EMIT m_settings->sig_completeCloseProcessing();
    send_home_module_for_meter();
}

// ---- snapshot model check ---------------------------------------------------------------

int WvDataManager::checkSnapshotFile(const QString& folder, const QString& fileName, int numScreens)
{
    const QString path = clean(folder + QLatin1Char('/') + fileName);
    QFile file(path);
    if (!file.exists()) {
        qDebug() << "ng file not exist" << folder;
        return -3;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "ng file not open";
        return -4;
    }
    const QByteArray head = file.read(kHeaderBytes);
    if (!head.startsWith("RIFF")) {
        qDebug() << "ng no riff";
        return -5;
    }
    if (head.mid(kFormOffset, 4) != "snp ") {
        qDebug() << "ng no snp";
        return -6;
    }
    if (head.mid(kModelChunkOffset, 4) != "MDLN") {
        qDebug() << "ng no mdln";
        return -7;
    }
    // 14 to 19 bytes hold no whole model number: not a snapshot of either model.
    if (head.size() < kHeaderBytes) {
        qDebug() << "ng no mdln";
        return -7;
    }
    const qint32 model = qFromLittleEndian<qint32>(head.constData() + kModelOffset);
    if (model == 0 && numScreens == 3) {
        qDebug() << "int WvDataManager::checkSnapshotModel()" << "snapshot of the 16-fader model";
        return -1;
    }
    if (model == 1 && numScreens != 3)
        return -2;
    return 0;
}

int WvDataManager::checkSnapshotModel()
{
    const QVariant selected = m_settings ? m_settings->property("selectedIndex") : QVariant();
    const int index = selected.isValid() ? selected.toInt() : -1;
    if (!isConsoleLinkOffline()) {
        sendInt32(address(WvDid::KDID_AppSnapshotCheckSnapshotModel, index), 0);
        return -250;
    }
    WvSnapShot* entry = m_settings ? m_settings->getSnapshot(index) : nullptr;
    // An empty entry has no file: there is nothing to check.
    if (!entry || entry->empty()) {
        qDebug() << "ng snapshotData is nullptr" << index;
        return -8;
    }
    qDebug() << "int WvDataManager::checkSnapshotModel()" << entry->fileName() << index;
    return checkSnapshotFile(snapshotFolder(entry->preset()), entry->fileName(), m_numScreens);
}

QString WvDataManager::snapshotFolder(bool preset)
{
    const QString root = aurivoxRootFolder();
    if (preset)
        return clean(root + QStringLiteral("/SystemPartition_Root/library/snapshot/preset") + modelPathWord);
    return clean(root + QStringLiteral("/UserPartition_Root/media/emmc/library/snapshot/user01"));
}

void WvDataManager::recallCompleteHook()
{
    BPLog::instance()->logLine(QStringLiteral("appCompleteHook_recallSnapshotPrivate()"));
    if (!isConsoleLinkOffline())
        return;
    sendUInt8(address(WvDid::KDID_AppCheckMonitorMute, 0), 0);
    sendInt16(address(WvDid::KDID_AppScanFaderStarted, 0), 0);
}
