#include "wvallsystemdataviewmodel.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cstdio>

#include "app/hooks.h"
#include "app/processobjects.h"
#include "app/zatta.h"
#include "app/zdatasettings.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "library/wvfileio.h"
#include "library/wvfoldercompressor.h"
#include "library/wvlibraryeq.h"
#include "library/wvlibrarymodulefxrtn.h"
#include "library/wvlibrarymoduleinput.h"
#include "library/wvlibrarymoduleoutput.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "link/znetdatalink.h"
#include "recorder/kvstoragemount.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvnetworksetting.h"
#include "sim/zhardsim.h"
#include "sysdata/kvasdfiledata.h"
#include "sysdata/rifflayout.h"
#include "sysdata/wvminiunz.h"
#include "view/wvviewmanager.h"

namespace {

const char* const kSaveSig =
    "bool WvAllSystemDataViewModel::saveAllSystemData(const QString&, int, const QString&, const QString&)";
const char* const kLoadSig =
    "bool WvAllSystemDataViewModel::loadAllSystemDataFromEmmc(const QString&, bool, const QString&, bool)";

QString g_mediaBackupSubPath;
QString g_asdFolder;
QString g_emmcFolder;

bool isModel24(const WvDataManager* dm)
{
    return dm && dm->numScreens() == 3;
}

// Same path, as the system sees it.
bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool renamePath(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Every file below folder, as paths relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    return out;
}

bool sameFile(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

// True when every file of older is also in newer with the same bytes: then
// nothing of older would be lost by dropping it.
bool libraryCovered(const QString& older, const QString& newer)
{
    const QStringList files = filesBelow(older);
    for (const QString& f : files) {
        if (!sameFile(older + QLatin1Char('/') + f, newer + QLatin1Char('/') + f))
            return false;
    }
    return true;
}

// Makes everything below folder owner-writable, so that it can be removed.
void makeWritable(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (!info.isSymLink())
            QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
}

bool removeFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink())
        return !exists(folder) || QFile::remove(folder);
    makeWritable(folder);
    return QDir(folder).removeRecursively();
}

bool removeFileForced(const QString& path)
{
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return true;
    if (QFile::remove(path))
        return true;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QFile::remove(path);
}

} // namespace

WvAllSystemDataViewModel::WvAllSystemDataViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KAllSystemDataView, dataManager, parent)
    , m_mediaState(QStringLiteral("emmc"))
    , m_restorePath(g_mediaBackupSubPath)
{
    initFolderPaths();

    const QString backup = QFileInfo(g_asdFolder).absoluteFilePath();
    if (exists(backup) || QDir().mkpath(backup))
        qDebug() << "[1] backup path created :" << backup;
    else
        qDebug() << "[1] failed to create the backup path" << backup;
    const QString user = QFileInfo(g_emmcFolder).absoluteFilePath();
    if (exists(user) || QDir().mkpath(user))
        qDebug() << "[2] user part path created :" << user;
    else
        qDebug() << "[2] failed to creat the user part path" << user;
    const QString library = QFileInfo(g_emmcFolder + QStringLiteral("/library")).absoluteFilePath();
    if (exists(library) || QDir().mkpath(library))
        qDebug() << "[3] library path in user part was created :" << library;
    else
        qDebug() << "[3] failed to creat the library path in user part" << library;

    getCurrentFileList(KMedia_eMMC);

    if (g_storageMount) {
        connect(g_storageMount.data(), &KvStorageMount::changeStateUSB, this,
                &WvAllSystemDataViewModel::resetRestorePathUsb);
        connect(g_storageMount.data(), &KvStorageMount::changeStateSD, this,
                &WvAllSystemDataViewModel::resetRestorePathSd);
    }
}

WvAllSystemDataViewModel::~WvAllSystemDataViewModel()
{
    qDeleteAll(m_filelist);
}

// ---- folders ------------------------------------------------------------------------

void WvAllSystemDataViewModel::initFolderPaths()
{
    const QString root = WvFileIO::rootFolder();
    g_mediaBackupSubPath = QStringLiteral("/VANTREL/AURIVOX/ALL_SYSTEM_DATA");
    g_asdFolder = root + QStringLiteral("UserPartition_Root/all_system_data");
    g_emmcFolder = root + QStringLiteral("UserPartition_Root/media/emmc");
    setExportFolder(g_asdFolder);
}

QString WvAllSystemDataViewModel::asdFolder()
{
    return g_asdFolder;
}

QString WvAllSystemDataViewModel::emmcFolder()
{
    return g_emmcFolder;
}

QString WvAllSystemDataViewModel::mediaBackupSubPath()
{
    return g_mediaBackupSubPath;
}

// A package name: *.asd, *.ASD or *.Asd, optionally followed by one digit 2-7
// (case as listed). Tested by hand: wildcard filters compile a regular
// expression each, which the first listing at start-up paid for.
bool WvAllSystemDataViewModel::isPackageName(const QString& name)
{
    qsizetype end = name.size();
    if (end > 0 && name.at(end - 1) >= QLatin1Char('2') && name.at(end - 1) <= QLatin1Char('7'))
        --end;
    if (end < 4)
        return false;
    const QStringView ext = QStringView(name).sliced(end - 4, 4);
    return ext == QLatin1String(".asd") || ext == QLatin1String(".ASD") || ext == QLatin1String(".Asd");
}

QStringList WvAllSystemDataViewModel::packageNames(const QDir& dir)
{
    QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive,
                                      QDir::Name | QDir::IgnoreCase);
    names.removeIf([](const QString& n) { return !isPackageName(n); });
    return names;
}

void WvAllSystemDataViewModel::setMediaState(const QString& state)
{
    if (state == m_mediaState)
        return;
    m_mediaState = state;
    Q_EMIT mediaStateChanged();
}

void WvAllSystemDataViewModel::setMediaType(int type)
{
    if (type == m_mediaType)
        return;
    m_mediaType = type;
    resetRestorePath();
    Q_EMIT mediaTypeChanged();
}

void WvAllSystemDataViewModel::setExportFolder(const QString& path)
{
    const QString folder = Zatta::localPathFromUrl(path);
    if (folder == m_exportFolder)
        return;
    qDebug() << "setExportFolder" << m_exportFolder << folder;
    m_exportFolder = folder;
    if (ZDataSettings* settings = ZDataSettings::instance())
        settings->setAsdImpExpDir(folder);
    Q_EMIT exportFolderChanged();
}

void WvAllSystemDataViewModel::resetRestorePath()
{
    // The folder tree of the removable media comes with the media pages.
    m_restorePath = QStringLiteral("/");
    Q_EMIT restorePathChanged();
}

void WvAllSystemDataViewModel::resetRestorePathSd()
{
    if (m_mediaType == 1)
        resetRestorePath();
}

void WvAllSystemDataViewModel::resetRestorePathUsb()
{
    if (m_mediaType == 0)
        resetRestorePath();
}

// ---- file list ----------------------------------------------------------------------

void WvAllSystemDataViewModel::clearFileList()
{
    const QList<QObject*> old = m_filelist;
    m_filelist.clear();
    m_realEntries = 0;
    Q_EMIT filelistChanged(m_filelist);
    qDeleteAll(old);
}

void WvAllSystemDataViewModel::addFileEntry(const QString& name, const QString& date)
{
    auto* entry = new KvAsdFileData(this);
    entry->setName(name);
    const auto field = [&date](int at, int size) { return date.mid(at, size).toUInt(); };
    const uint year = field(0, 4);
    if (year != 0)
        entry->setDate(year, field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2));
    m_filelist.append(entry);
    ++m_realEntries;
}

void WvAllSystemDataViewModel::padFileList()
{
    for (int n = m_realEntries; n < 7; ++n)
        m_filelist.append(new KvAsdFileData(this));
    Q_EMIT filelistChanged(m_filelist);
    m_scrollable = m_realEntries > 7;
    if (m_realEntries >= 8)
        setLedEncoder(7, 1, 2, false);
    else
        setLedEncoder(7, 0, 0, false);
}

namespace {
// A package's stamp stays known while its size and times stay the same, so a
// listing reads only the packages that are new or were rewritten.
struct StampEntry
{
    qint64 size = -1;
    qint64 modified = 0;
    qint64 changed = 0;
    QString stamp;
};

QString packageTimestamp(const QFileInfo& info)
{
    static QHash<QString, StampEntry> cache;
    const QString path = info.absoluteFilePath();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    const qint64 changed = info.metadataChangeTime().toMSecsSinceEpoch();
    auto it = cache.find(path);
    if (it != cache.end() && it->size == info.size() && it->modified == modified && it->changed == changed)
        return it->stamp;
    WvMiniUnz unz;
    const QString stamp = unz.archiveTimestamp(path);
    if (cache.size() > 4096)
        cache.clear();
    cache.insert(path, StampEntry{info.size(), modified, changed, stamp});
    return stamp;
}
} // namespace

bool WvAllSystemDataViewModel::getCurrentFileList(int mediaType)
{
    clearFileList();
    QString folder;
    bool ok = true;
    if (mediaType == KMedia_USB) {
        folder = m_exportFolder;
        if (!QFileInfo(folder).isDir()) {
            qDebug() << "no usbmem or no backup path in usbmem found. :" << QFileInfo(folder).absoluteFilePath();
            ok = false;
        }
    } else if (mediaType == KMedia_SD) {
        // No SD card on the desktop unless the media model reports one.
        folder = m_restorePath;
        qDebug() << "no sdcard or no backup path in sdcard found. :" << QFileInfo(folder).absoluteFilePath();
        ok = false;
    } else {
        folder = g_asdFolder;
    }
    if (ok) {
        const QDir dir(folder);
        for (const QString& name : packageNames(dir))
            addFileEntry(name, packageTimestamp(QFileInfo(dir, name)));
    }
    padFileList();
    return ok;
}

void WvAllSystemDataViewModel::handleEncoderEvent(int index, bool pressed, int value)
{
    if (index != 7)
        return;
    Q_EMIT encoder7Delta(pressed ? value : 7 * value);
}

void WvAllSystemDataViewModel::refreshLedEncoder()
{
    QList<QPair<int, int>> leds(8, qMakePair(0, 0));
    if (m_scrollable)
        leds[7] = qMakePair(1, 2);
    setLedEncoderBlock(leds, false);
}

// ---- save ---------------------------------------------------------------------------

void WvAllSystemDataViewModel::reportError(const char* signature, int number)
{
    const QString text =
        QStringLiteral("Error in : ") + QString::fromLatin1(signature) + QLatin1Char(' ') + QString::number(number);
    qDebug().noquote() << text;
    if (dataManager())
        dataManager()->displayMessage(text);
}

bool WvAllSystemDataViewModel::saveAllSystemData(QString filename, int mediaType, QString date, QString time)
{
    WvDataManager* dm = dataManager();
    if (!dm)
        return false;
    if (dm->appInOperationFlag()) {
        qDebug() << kSaveSig << "m_f_inOperation" << true << "rtosStatus" << 0;
        return false;
    }
    dm->appSetInOperationFlag(true, QStringLiteral("saveAllSystemData"));
    const auto done = [dm](bool result) {
        dm->appSetInOperationFlag(false, QStringLiteral("saveAllSystemData"));
        return result;
    };
    if (mediaType == KMedia_USB || mediaType == KMedia_SD)
        return done(false);

    const QString folder = QFileInfo(g_asdFolder).absoluteFilePath();
    const QString archive = folder + QLatin1Char('/') + filename;
    // Built under a name no listing matches, renamed onto the package only when whole.
    const QString partial = folder + QStringLiteral("/.") + filename + QStringLiteral(".partial");
    const QString emmc = QFileInfo(g_emmcFolder).absoluteFilePath();
    const QString image = emmc + QStringLiteral("/all_sys_data.bin");

    QByteArray riff;
    if (g_hardsim)
        g_hardsim->makeAllSysDataRiff(isModel24(dm) ? 1 : 0, riff);
    QDir().mkpath(emmc);
    {
        QFile file(image);
        if (riff.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(riff) != riff.size()) {
            reportError(kSaveSig, 328);
            return done(false);
        }
    }
    qDebug() << "all_sys_data.bin to save :" << image;

    removeFileForced(partial);
    const auto fail = [&](const char* line) {
        qDebug() << line;
        removeFileForced(partial);
        return done(false);
    };
    WvFolderCompressor compressor;
    if (!compressor.compressFolder(emmc + QStringLiteral("/library"), partial) || m_saveFailureStep == 1)
        return fail("WvAllSystemDataViewModel::saveAllSystemData(1st step library foler) failed");
    if (!compressor.appendFileToZipFile(image, partial) || m_saveFailureStep == 2)
        return fail("WvAllSystemDataViewModel::saveAllSystemData(2nd step all_sys_data.bin file) failed");

    // Only a well-formed stamp goes into the marker name.
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    if (!eightDigits.match(date).hasMatch() || !sixDigits.match(time).hasMatch()) {
        const QDateTime now = QDateTime::currentDateTime();
        date = now.toString(QStringLiteral("yyyyMMdd"));
        time = now.toString(QStringLiteral("hhmmss"));
    }
    const QString marker = emmc + QStringLiteral("/dt") + date + time;
    qDebug() << kSaveSig << marker;
    {
        QFile file(marker);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            qDebug() << "Create Filed!" << marker;
    }
    qDebug() << kSaveSig << marker << archive;
    const bool markerAdded = compressor.appendFileToZipFile(marker, partial);
    QFile::remove(marker);
    if (!markerAdded || m_saveFailureStep == 3)
        return fail("WvAllSystemDataViewModel::saveAllSystemData(3rd step marker) failed");

    if (!renamePath(partial, archive)) {
        // Windows does not rename over an existing file.
        if (!(removeFileForced(archive) && QFile::rename(partial, archive)))
            return fail("WvAllSystemDataViewModel::saveAllSystemData cannot put the package in place");
    }
    qDebug() << kSaveSig << "end";
    return done(true);
}

// ---- load ---------------------------------------------------------------------------

bool WvAllSystemDataViewModel::checkImage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_lastLoadError = QStringLiteral("no all_sys_data.bin in the package");
    } else if (info.size() > kMaxImageSize) {
        m_lastLoadError = QStringLiteral("all_sys_data.bin larger than 1 MiB");
    } else {
        QFile file(path);
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(RiffLayout::kHeaderSize) : QByteArray();
        if (!head.startsWith("RIFF"))
            m_lastLoadError = QStringLiteral("all_sys_data.bin is not a RIFF file");
        else if (!RiffLayout::hasHeader(head, "ALL "))
            m_lastLoadError = QStringLiteral("all_sys_data.bin is not all-system data");
    }
    if (!m_lastLoadError.isEmpty())
        qDebug() << "loadAllSystemDataFromEmmc" << m_lastLoadError;
    return m_lastLoadError.isEmpty();
}

bool WvAllSystemDataViewModel::applyAllSysDataImageFile(const QString& path, bool includeNetworkSettings)
{
    return dataManager() && dataManager()->applyAllSysDataFile(path, includeNetworkSettings);
}

bool WvAllSystemDataViewModel::failLoad(const QString& filename)
{
    WvDataManager* dm = dataManager();
    dm->appSetInOperationFlag(false, QStringLiteral("loadAllSystemDataFromEmmc"));
    dm->notifyLongOperation(0);
    const QString text = QStringLiteral("Error : All system data file. \n ( ") + filename + QStringLiteral(" )");
    if (ZNetDataLink* link = dm->link())
        link->sendMessageRtosPacket(text);
    else
        dm->displayMessage(text);
    if (WvSettings* settings = dm->settingsObject())
        Q_EMIT settings->sig_completeCloseProcessing();
    return false;
}

QString WvAllSystemDataViewModel::moveToLibraryBackup(const QString& folder)
{
    const QString base = WvFileIO::rootFolder() + QStringLiteral("resume/library-backup");
    QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 2; exists(base + QLatin1Char('/') + name); ++n)
        name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QLatin1Char('-')
            + QString::number(n);
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (!QDir().mkpath(base) || !renamePath(folder, target)) {
        qDebug() << "library backup failed" << folder << target;
        return QString();
    }
    qDebug() << "user library kept in" << target;
    // The newest five stay; the names sort by time.
    QStringList kept = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    while (kept.size() > kLibraryBackups)
        removeFolder(base + QLatin1Char('/') + kept.takeFirst());
    return target;
}

void WvAllSystemDataViewModel::reloadLibraries()
{
    WvDataManager* dm = dataManager();
    if (WvSettings* settings = dm->settingsObject())
        settings->loadUserSnapshots();
    const QList<WvLibraryCommon*> libraries = {dm->libraryEqObject(), dm->libraryGateObject(),
        dm->libraryGEQObject(), dm->libraryCompObject(), dm->libraryFxObject(), dm->libraryModule_InputObject(),
        dm->libraryModule_OutputObject(), dm->libraryModule_FxRtnObject(), dm->libraryUserDefConObject()};
    for (WvLibraryCommon* library : libraries) {
        if (library)
            library->loadUserBank();
    }
    if (WvSettings* settings = dm->settingsObject())
        settings->syncListToBank();
    for (int type = 0; type <= 8; ++type)
        dm->sendLibrary(type);
    if (isConsoleLinkOffline()) {
        dm->requestCheckMonitorMute();
        dm->requestScanFaderStarted();
    }
}

bool WvAllSystemDataViewModel::loadAllSystemDataFromEmmc(QString filename, bool includeNetworkSettings,
                                                        QString filepath, bool isFactoryReset)
{
    Q_UNUSED(isFactoryReset)
    WvDataManager* dm = dataManager();
    if (!dm)
        return false;
    m_lastLoadError.clear();
    if (dm->appInOperationFlag()) {
        qDebug() << kLoadSig << "m_f_inOperation" << true << "rtosStatus" << 0;
        return false;
    }
    const KvPreferencesSetting* prefs = dm->preferencesObject();
    if (prefs && prefs->onAirInhibitEnable() && prefs->status_OATallyInput()) {
        qDebug() << kLoadSig << "onAirInhibitEnable" << true << "status_OATallyInput" << true;
        return false;
    }
    if (isConsoleLinkOffline()) {
        dm->resetAllCopies();
        dm->clear_all_solo();
        dm->resetTalkback();
    }
    dm->appSetInOperationFlag(true, QStringLiteral("loadAllSystemDataFromEmmc"));
    dm->notifyLongOperation(100);

    const QString source =
        QFileInfo((filepath.isEmpty() ? g_asdFolder : filepath) + QLatin1Char('/') + filename).absoluteFilePath();
    const QString target = QFileInfo(WvFileIO::rootFolder() + QStringLiteral("UserPartition_Root")).absoluteFilePath();
    qDebug() << "Source file :" << source;
    qDebug() << "Dest dir: " << target;
    qDebug() << "include NETWORK settings :" << (includeNetworkSettings ? "true" : "false");

    if (!QFileInfo(source).isFile()) {
        qDebug() << "Source file not found";
        dm->appSetInOperationFlag(false, QStringLiteral("loadAllSystemDataFromEmmc"));
        dm->notifyLongOperation(0);
        reportError(kLoadSig, 494);
        return false;
    }
    // A hostile or damaged package is refused before anything is touched.
    if (!WvMiniUnz::checkPackage(source)) {
        m_lastLoadError = QStringLiteral("package refused");
        return failLoad(filename);
    }

    const QString emmc = QFileInfo(g_emmcFolder).absoluteFilePath();
    const QString image = emmc + QStringLiteral("/all_sys_data.bin");
    const QString imageBackup = emmc + QStringLiteral("/_all_sys_data.bin");
    const QString library = emmc + QStringLiteral("/library");
    const QString libraryBackup = emmc + QStringLiteral("/_library");
    const auto stop = [dm]() {
        dm->appSetInOperationFlag(false, QStringLiteral("loadAllSystemDataFromEmmc"));
        return false;
    };

    if (exists(imageBackup) && !QFile::remove(imageBackup)) {
        if (QFileInfo(imageBackup).permissions() & QFileDevice::WriteOwner) {
            QFile::setPermissions(imageBackup, QFileDevice::WriteOwner);
            qDebug() << "failed to set permissions.";
            reportError(kLoadSig, 546);
        } else {
            QFile::remove(imageBackup);
            qDebug() << "failed to remove the file.";
            reportError(kLoadSig, 557);
        }
        return stop();
    }
    const bool hadImage = exists(image);
    if (hadImage && !renamePath(image, imageBackup)) {
        qDebug() << "failed to rename ’all_sys_data.bin’ file into '_all_sys_data.bin' to prepare for unforeseen "
                    "circumstances";
        reportError(kLoadSig, 569);
        return stop();
    }
    // A "_library" left by an interrupted load may be the only copy of a library.
    if (exists(libraryBackup) && moveToLibraryBackup(libraryBackup).isEmpty() && !removeFolder(libraryBackup)) {
        if (hadImage)
            renamePath(imageBackup, image);
        reportError(kLoadSig, 717);
        return stop();
    }
    const bool hadLibrary = exists(library);
    if (hadLibrary && !renamePath(library, libraryBackup)) {
        if (hadImage)
            renamePath(imageBackup, image);
        reportError(kLoadSig, 698);
        return stop();
    }
    qDebug() << "library folder exists (after remove) : " << (exists(library) ? "true" : "false");
    const QStringList before = QDir(emmc).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);

    WvFolderCompressor compressor;
    bool unpacked = compressor.uncompressToFolder(source, target + QLatin1Char('/'));
    if (!unpacked)
        m_lastLoadError = QStringLiteral("the package did not unpack");
    if (unpacked)
        unpacked = checkImage(image);

    if (unpacked) {
        applyAllSysDataImageFile(image, includeNetworkSettings);
        if (!isConsoleLinkOffline())
            applyAllSysDataImageFile(image, includeNetworkSettings);
        bool result = true;
        qDebug() << "temp all_sys_data.bin(" + QFileInfo(imageBackup).fileName() + ") exists :"
                 << (exists(imageBackup) ? "true" : "false");
        if (exists(imageBackup)) {
            if (QFile::remove(imageBackup)) {
                qDebug() << "temp all_sys_data.bin(_all_sys_data.bin) was removed";
            } else {
                qDebug() << "WvAllSystemDataViewModel::loadAllSystemDataFromEmmc failed to remove temp all_sys_data.bin";
                result = false;
            }
        }
        QDir().mkpath(library);
        QString kept;
        if (exists(libraryBackup)) {
            // The library is shared by both models: what the package lacks is kept aside.
            if (!libraryCovered(libraryBackup, library))
                kept = moveToLibraryBackup(libraryBackup);
            if (exists(libraryBackup) && !removeFolder(libraryBackup)) {
                qDebug() << "WvAllSystemDataViewModel::loadAllSystemDataFromEmmc failed to remove temp library folder";
                result = false;
            }
        }
        if (kept != m_lastLibraryBackup) {
            m_lastLibraryBackup = kept;
            Q_EMIT lastLibraryBackupChanged();
        }
        if (!kept.isEmpty()) {
            const QString text = QStringLiteral("The user library was replaced; the previous one is kept in\n")
                + QFileInfo(kept).fileName();
            qDebug().noquote() << text << kept;
            dm->displayMessage(text);
        }
        reloadLibraries();
        qDebug() << "WvAllSystemDataViewModel::loadAllSystemDataFromEmmc :" << result;
        dm->appSetInOperationFlag(false, QStringLiteral("loadAllSystemDataFromEmmc"));
        return result;
    }

    // Rollback: the emmc folder as it was.
    if (exists(image) && !removeFileForced(image)) {
        qDebug() << "failed to remove the abnormal all_sys_data.bin";
        reportError(kLoadSig, 677);
    }
    if (!hadImage || !renamePath(imageBackup, image))
        qDebug() << "failed to rollback the all_sys_data.bin. please remove _all_sys_data.bin and put a normal "
                    "all_sys_data.bin";
    if (exists(library) && !removeFolder(library)) {
        qDebug() << "failed to remove the abnormal library folder";
        reportError(kLoadSig, 698);
    }
    if (exists(libraryBackup) && !renamePath(libraryBackup, library)) {
        qDebug() << "failed to rollback the 'library' folder. please remove '_library' folder and put a normal "
                    "'library' folder.";
        reportError(kLoadSig, 717);
    }
    const QStringList after = QDir(emmc).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot);
    for (const QString& name : after) {
        const QString path = emmc + QLatin1Char('/') + name;
        if (!before.contains(name) && name != QLatin1String("library") && name != QLatin1String("all_sys_data.bin"))
            removeFolder(path);
    }
    return failLoad(filename);
}

bool WvAllSystemDataViewModel::loadAllSystemDataFromEmmc(QString filename, bool includeNetworkSettings,
                                                        QString filepath)
{
    return loadAllSystemDataFromEmmc(filename, includeNetworkSettings, filepath, false);
}

bool WvAllSystemDataViewModel::loadAllSystemDataFromEmmc(QString filename, bool includeNetworkSettings)
{
    return loadAllSystemDataFromEmmc(filename, includeNetworkSettings, QString(), false);
}

// ---- offline file dialogs ---------------------------------------------------------------

bool WvAllSystemDataViewModel::appOfflineSaveASD(QString arg)
{
    const QFileInfo info(Zatta::localPathFromUrl(arg));
    const QString folder = info.absolutePath();
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString time = QTime::currentTime().toString(QStringLiteral("hhmmss"));
    g_asdFolder = folder;
    const bool result = saveAllSystemData(info.fileName(), KMedia_eMMC, date, time);
    setExportFolder(folder);
    getCurrentFileList(KMedia_USB);
    return result;
}

bool WvAllSystemDataViewModel::appOfflineLoadASD(QString arg_filepath, bool arg_f_networkSetting)
{
    const QFileInfo info(Zatta::localPathFromUrl(arg_filepath));
    const QString folder = info.absolutePath();
    g_asdFolder = folder;
    const bool result = loadAllSystemDataFromEmmc(info.fileName(), arg_f_networkSetting, QString());
    setExportFolder(folder);
    getCurrentFileList(KMedia_USB);
    return result;
}

// ---- clear, password, factory reset ------------------------------------------------------

void WvAllSystemDataViewModel::allClearAllSystemData()
{
    m_scrollable = false;
    const QDir dir(g_asdFolder);
    if (!dir.exists()) {
        qDebug() << "void WvAllSystemDataViewModel::allClearAllSystemData()" << "フォルダない。";
        return;
    }
    for (const QString& f : packageNames(dir))
        QFile::remove(dir.absoluteFilePath(f));
}

void WvAllSystemDataViewModel::clearNetworkPassword()
{
    qDebug() << "void WvAllSystemDataViewModel::clearNetworkPassword()" << "uniquePassword";
    WvDataManager* dm = dataManager();
    if (!dm)
        return;
    WvNetworkSetting* network = dm->networkObject();
    QByteArray bytes;
    if (network && !network->uniquePassword().isEmpty()) {
        qDebug() << "set uniquePassword";
        bytes = QFile::encodeName(network->uniquePassword());
    } else {
        const bool model24 = isModel24(dm);
        qDebug() << "clearNetworkPassword" << "setting the default password of the" << (model24 ? "24" : "16")
                 << "fader model";
        const ZDataSettings* settings = ZDataSettings::instance();
        bytes = (settings ? settings->defaultNetPassword(model24)
                          : ZDataSettings::builtInDefaultNetPassword(model24))
                    .toUtf8();
    }
    if (network) {
        const QString password = QString::fromUtf8(bytes);
        if (network->netPassword() == password)
            Q_EMIT network->netPasswordChanged(password);
        else
            network->setNetPassword(password);
    }
    bytes = bytes.left(17);
    bytes.append(QByteArray(17 - bytes.size(), '\0'));
    dm->sendBytes(DidAddress::address(WvDid::KDID_NetPassword, 0), bytes);
}

bool WvAllSystemDataViewModel::execFactoryReset()
{
    WvDataManager* dm = dataManager();
    if (!dm)
        return false;
    const bool model24 = isModel24(dm);
    if (!isConsoleLinkOffline()) {
        // The console's own factory file lives in its file system, which the desktop has not.
        const QString file = model24 ? QStringLiteral("/opt/vantrel/FactoryReset/ALL_SYS_DATA_FactoryReset.asd7")
                                     : QStringLiteral("/opt/vantrel/FactoryReset/ALL_SYS_DATA_FactoryReset_16.asd7");
        qDebug() << "bool WvAllSystemDataViewModel::execFactoryReset()" << file << "がないので実行しません。";
        return false;
    }
    clearNetworkPassword();
    dm->deleteResumeFile();
    const QString folder = WvFileIO::rootFolder() + QStringLiteral("resume/");
    const QString name = model24 ? QStringLiteral("ALL_SYS_DATA_FactoryReset.asd5")
                                 : QStringLiteral("ALL_SYS_DATA_FactoryReset_16.asd5");
    const QString target = folder + QLatin1Char('/') + name;
    if (exists(target))
        removeFileForced(target);
    QDir().mkpath(folder);
    if (!QFile::copy(QStringLiteral(":/remoteresources/") + name, target)) {
        qDebug() << "bool WvAllSystemDataViewModel::execFactoryReset()" << "cannot copy" << name;
        return false;
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                      | QFileDevice::WriteUser);
    dm->resetAllCopies();
    return loadAllSystemDataFromEmmc(name, true, folder, false);
}
