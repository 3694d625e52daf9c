#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QObject>
#include <QString>

class PasswordStore;

// The values the application remembers between runs, kept with QSettings (INI,
// user scope). One process-wide instance, created at start-up before the log object.
//
// Passwords never go into the settings file: they live in a PasswordStore (the
// platform's secret store by default). The file only lists, per console name, the
// address the password was used with. Store reads answer later, so the password
// getters answer from a cache; manualPasswordChanged / passwordListChanged tell
// when the cache has filled.
class ZDataSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString manualPassword READ manualPassword WRITE setManualPassword NOTIFY manualPasswordChanged)
    Q_PROPERTY(QString manualIp READ manualIp WRITE setManualIp NOTIFY manualIpChanged)
    Q_PROPERTY(int lastRecallSnapshotNo READ lastRecallSnapshotNo WRITE setLastRecallSnapshotNo NOTIFY lastRecallSnapshotNoChanged)
    Q_PROPERTY(int dbgFileout READ dbgFileout WRITE setdbgFileout NOTIFY dbgFileoutChanged)
    Q_PROPERTY(int dragFineCoarse READ dragFineCoarse WRITE set_dragFineCoarse NOTIFY fineCoarseChanged)
    Q_PROPERTY(int loginTimeoutMs READ loginTimeoutMs WRITE setLoginTimeoutMs NOTIFY loginTimeoutMsChanged)

public:
    // Bound on a console's answers during the login, unless the file says otherwise.
    static constexpr int kDefaultLoginTimeoutMs = 10000;

    // Uses the platform's secret store.
    explicit ZDataSettings(QObject* parent = nullptr);
    // Uses the given store, which must outlive this object (tests pass a memory store).
    explicit ZDataSettings(PasswordStore* store, QObject* parent = nullptr);
    ~ZDataSettings() override;

    // The process-wide settings object; null before start-up creates it and after it is gone.
    static ZDataSettings* instance();

    QString manualPassword() const { return m_manualPassword; }
    QString manualIp() const { return m_manualIp; }
    int lastRecallSnapshotNo() const { return m_lastRecallSnapshotNo; }
    int dbgFileout() const { return m_dbgFileout; }
    int dragFineCoarse() const { return m_dragFineCoarse; }
    QString asdImpExpDir() const { return m_asdImpExpDir; }
    QString snpImpExpDir() const { return m_snpImpExpDir; }
    int loginTimeoutMs() const { return m_loginTimeoutMs; }
    // The network password a factory reset gives a console without a unique one;
    // a setting per model, never logged.
    QString defaultNetPassword(bool model24) const { return model24 ? m_defaultNetPassword24 : m_defaultNetPassword16; }
    static QString builtInDefaultNetPassword(bool model24);

    Q_INVOKABLE void setManualPassword(const QString& password);
    Q_INVOKABLE void setManualIp(const QString& ip);
    Q_INVOKABLE void setLastRecallSnapshotNo(int number);
    Q_INVOKABLE void setdbgFileout(int value);
    Q_INVOKABLE void set_dragFineCoarse(int value);
    Q_INVOKABLE void setAsdImpExpDir(const QString& folder);
    Q_INVOKABLE void setSnpImpExpDir(const QString& folder);
    // Values of 0 or less fall back to the default.
    Q_INVOKABLE void setLoginTimeoutMs(int ms);

    // The password remembered for a discovered console, or "". Console names are
    // compared without regard to case; the address must equal (exactly, as text)
    // the one the password was stored with, so a host that announces a known name
    // from another address gets "". Without an address nothing is offered.
    // Also "" while the secret store has not answered yet (see passwordListChanged).
    Q_INVOKABLE QString getPassword(const QString& name, const QString& address = QString()) const;
    // Records the password a console was logged in to with, and its address; does
    // not save. An entry without an address is kept but never offered.
    void setPassword(const QString& name, const QString& password, const QString& address = QString());
    // Writes every value: the file at once, changed passwords to the secret store.
    Q_INVOKABLE void saveAllSettings();

    // One line into the application log.
    void log(const QString& text);

signals:
    void manualPasswordChanged();
    void manualIpChanged();
    void lastRecallSnapshotNoChanged();
    void dbgFileoutChanged();
    void fineCoarseChanged();
    void loginTimeoutMsChanged();
    // A remembered console password became known (the secret store answered).
    void passwordListChanged();

private:
    struct PasswordEntry {
        QString name;
        QString address;
        QString password;
        bool known = false; // false while the store read is pending
    };

    void load();
    void requestStoredPasswords();
    int findEntry(const QString& name) const;
    static QString consoleKey(const QString& name);
    void onReadFinished(const QString& key, int result, const QString& secret);
    void onWriteFinished(const QString& key, int result);
    void reportStoreProblem(int result);
    bool isLegacyPending(const QString& fileKey) const;

    PasswordStore* m_store = nullptr;
    QList<PasswordEntry> m_passwords;
    QList<QString> m_dirtyKeys; // store keys to write (or remove) at the next save
    QString m_manualPassword;
    bool m_manualKnown = true;   // false while the store read of the manual password is pending
    bool m_migrated = false;     // the file held clear-text passwords at load
    bool m_storeWarned = false;
    // Store key -> settings-file keys whose clear text waits for the store to confirm its copy.
    QHash<QString, QStringList> m_legacyPending;
    QString m_manualIp;
    int m_lastRecallSnapshotNo = 128;
    int m_dbgFileout = 0;
    int m_dragFineCoarse = 0;
    int m_loginTimeoutMs = kDefaultLoginTimeoutMs;
    QString m_defaultNetPassword16 = builtInDefaultNetPassword(false);
    QString m_defaultNetPassword24 = builtInDefaultNetPassword(true);
    QString m_asdImpExpDir;
    QString m_snpImpExpDir;
};
