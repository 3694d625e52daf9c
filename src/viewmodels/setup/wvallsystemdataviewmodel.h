#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "view/wvviewmodelbase.h"

class KvAsdFileData;
class QDir;

// View model of the KAllSystemDataView page, one object per screen: the
// all-system-data folders and file list, save, load and factory reset.
class WvAllSystemDataViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> filelist READ filelist NOTIFY filelistChanged)
    Q_PROPERTY(int mediaEmmc READ mediaEmmc CONSTANT)
    Q_PROPERTY(int mediaUsbMem READ mediaUsbMem CONSTANT)
    Q_PROPERTY(int mediaSdCard READ mediaSdCard CONSTANT)
    Q_PROPERTY(QString mediaState READ mediaState WRITE setMediaState NOTIFY mediaStateChanged)
    Q_PROPERTY(int mediaType READ mediaType WRITE setMediaType NOTIFY mediaTypeChanged)
    Q_PROPERTY(QString restorePath READ restorePath NOTIFY restorePathChanged)
    Q_PROPERTY(QString exportFolder READ exportFolder WRITE setExportFolder NOTIFY exportFolderChanged)
    Q_PROPERTY(QString lastLibraryBackup READ lastLibraryBackup NOTIFY lastLibraryBackupChanged)
public:
    enum MediaType { KMedia_eMMC = 0, KMedia_USB = 1, KMedia_SD = 2 };
    Q_ENUM(MediaType)

    // Library backups kept below "resume/library-backup/".
    static constexpr int kLibraryBackups = 5;
    // An all-system-data image is never larger.
    static constexpr qint64 kMaxImageSize = 1 << 20;

    WvAllSystemDataViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvAllSystemDataViewModel() override;

    QList<QObject*> filelist() const { return m_filelist; }
    int mediaEmmc() const { return KMedia_eMMC; }
    int mediaUsbMem() const { return KMedia_USB; }
    int mediaSdCard() const { return KMedia_SD; }
    QString mediaState() const { return m_mediaState; }
    void setMediaState(const QString& state);
    int mediaType() const { return m_mediaType; }
    void setMediaType(int type);
    QString restorePath() const { return m_restorePath; }
    QString exportFolder() const { return m_exportFolder; }
    void setExportFolder(const QString& path);
    // Where the last load moved the replaced user library, or "".
    QString lastLibraryBackup() const { return m_lastLibraryBackup; }
    // Why the last load failed, or "".
    QString lastLoadError() const { return m_lastLoadError; }

    // Shared folders of every instance, from the root folder; the export folder
    // becomes the all-system-data folder.
    void initFolderPaths();
    static QString asdFolder();
    static QString emmcFolder();
    static QString mediaBackupSubPath();
    static bool isPackageName(const QString& name);
    static QStringList packageNames(const QDir& dir);

    Q_INVOKABLE bool getCurrentFileList(int mediaType);
    Q_INVOKABLE bool saveAllSystemData(QString filename, int mediaType, QString date, QString time);
    Q_INVOKABLE bool loadAllSystemDataFromEmmc(QString filename, bool includeNetworkSettings, QString filepath,
                                               bool isFactoryReset);
    Q_INVOKABLE bool loadAllSystemDataFromEmmc(QString filename, bool includeNetworkSettings, QString filepath);
    Q_INVOKABLE bool loadAllSystemDataFromEmmc(QString filename, bool includeNetworkSettings);
    Q_INVOKABLE bool execFactoryReset();
    Q_INVOKABLE bool appOfflineSaveASD(QString arg);
    Q_INVOKABLE bool appOfflineLoadASD(QString arg_filepath, bool arg_f_networkSetting);
    void allClearAllSystemData();
    void clearNetworkPassword();

    void handleEncoderEvent(int index, bool pressed, int value) override;
    void refreshLedEncoder() override;

    // Applies an unpacked all-system-data image to the model; the one place a
    // load hands its image on.
    bool applyAllSysDataImageFile(const QString& path, bool includeNetworkSettings);
    // Test seam: the save fails after its step 1 (library), 2 (image) or 3 (marker).
    void setSaveFailureStepForTest(int step) { m_saveFailureStep = step; }

public Q_SLOTS:
    void resetRestorePathSd();
    void resetRestorePathUsb();
    void resetRestorePath();

Q_SIGNALS:
    void filelistChanged(QList<QObject*> filelist);
    void encoder7Delta(int arg);
    void mediaStateChanged();
    void mediaTypeChanged();
    void restorePathChanged();
    void exportFolderChanged();
    void lastLibraryBackupChanged();

private:
    void clearFileList();
    void addFileEntry(const QString& name, const QString& date);
    void padFileList();
    bool checkImage(const QString& path);
    bool failLoad(const QString& filename);
    QString moveToLibraryBackup(const QString& folder);
    void reloadLibraries();
    void reportError(const char* signature, int number);

    QList<QObject*> m_filelist;
    int m_realEntries = 0;
    bool m_scrollable = false;
    QString m_mediaState;
    int m_mediaType = 0;
    QString m_restorePath;
    QString m_exportFolder;
    QString m_lastLibraryBackup;
    QString m_lastLoadError;
    int m_saveFailureStep = 0;
};
