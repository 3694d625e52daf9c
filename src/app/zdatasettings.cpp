#include "app/zdatasettings.h"

#include "app/bplog.h"
#include "app/passwordstore.h"

#include <QDebug>
#include <QSettings>
#include <QUrl>

namespace {
ZDataSettings* g_settings = nullptr;

const char* const kGroup = "AURIVOX16-24";
// Earlier files kept console passwords here in clear text; read once, then removed.
const char* const kLegacyPasswordGroup = "PASSWORDLIST";
// Console name -> the address its password was used with. The password itself is
// in the secret store.
const char* const kPasswordHostGroup = "PASSWORDHOSTS";
const char* const kLegacyManualPasswordKey = "MANUALPASSWORD";
const char* const kLoginTimeoutKey = "LOGINTIMEOUT_MS";
// Set while the secret store holds a manual password, so a start with nothing
// remembered never touches the store.
const char* const kManualPasswordStoredKey = "MANUALPASSWORD_STORED";

const char* const kKeychainService = "Vantrel AurivoxControl";
const char* const kManualKey = "manual";

QSettings* openStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"),
                         QStringLiteral("AurivoxContorl"));
}

// QSettings reads "/" and "\" in a key as group separators; a console name may hold them.
QString encodeKey(const QString& name)
{
    QString key = name;
    key.replace(QLatin1Char('%'), QLatin1String("%25"));
    key.replace(QLatin1Char('/'), QLatin1String("%2F"));
    key.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return key;
}

QString decodeKey(const QString& key)
{
    return QUrl::fromPercentEncoding(key.toUtf8());
}
} // namespace

ZDataSettings::ZDataSettings(QObject* parent)
    : ZDataSettings(nullptr, parent)
{
}

ZDataSettings::ZDataSettings(PasswordStore* store, QObject* parent)
    : QObject(parent)
    , m_store(store ? store : new KeychainPasswordStore(QLatin1String(kKeychainService), this))
{
    connect(m_store, &PasswordStore::readFinished, this,
            [this](const QString& key, PasswordStore::Result result, const QString& secret) {
                onReadFinished(key, static_cast<int>(result), secret);
            });
    connect(m_store, &PasswordStore::writeFinished, this,
            [this](const QString& key, PasswordStore::Result result) {
                onWriteFinished(key, static_cast<int>(result));
            });
    connect(m_store, &PasswordStore::removeFinished, this,
            [this](const QString& key, PasswordStore::Result result) {
                onWriteFinished(key, static_cast<int>(result));
            });
    load();
    g_settings = this;
    // Clear text found in the file moves to the secret store and leaves the file now.
    if (m_migrated) {
        qDebug() << "ZDataSettings" << "moving clear-text passwords to the secret store";
        saveAllSettings();
    }
    requestStoredPasswords();
}

ZDataSettings::~ZDataSettings()
{
    if (g_settings == this)
        g_settings = nullptr;
}

ZDataSettings* ZDataSettings::instance()
{
    return g_settings;
}

void ZDataSettings::load()
{
    QScopedPointer<QSettings> store(openStore());
    store->beginGroup(QLatin1String(kGroup));
    m_manualIp = store->value(QStringLiteral("MANUALIP"), QString()).toString();
    m_lastRecallSnapshotNo = store->value(QStringLiteral("LASTRECALLSNAPSHOTNO"), 128).toInt();
    m_dbgFileout = store->value(QStringLiteral("dbgFileout"), 0).toInt();
    m_dragFineCoarse = store->value(QStringLiteral("dragFineCoarse"), 0).toInt();
    m_asdImpExpDir = store->value(QStringLiteral("ASD_IMP_EXP_DIR"), QString()).toString();
    m_snpImpExpDir = store->value(QStringLiteral("SNP_IMP_EXP_DIR"), QString()).toString();
    m_defaultNetPassword16 =
        store->value(QStringLiteral("DEFAULT_NET_PASSWORD_XA16"), builtInDefaultNetPassword(false)).toString();
    m_defaultNetPassword24 =
        store->value(QStringLiteral("DEFAULT_NET_PASSWORD_XA24"), builtInDefaultNetPassword(true)).toString();
    bool timeoutOk = false;
    const int timeout = store->value(QLatin1String(kLoginTimeoutKey), kDefaultLoginTimeoutMs).toInt(&timeoutOk);
    m_loginTimeoutMs = timeoutOk && timeout > 0 ? timeout : kDefaultLoginTimeoutMs;
    if (m_loginTimeoutMs != timeout)
        qDebug() << "ZDataSettings" << "login time bound in the file is not usable, default taken";

    m_manualPassword.clear();
    m_manualKnown = true;
    m_legacyPending.clear();
    if (store->contains(QLatin1String(kLegacyManualPasswordKey))) {
        m_migrated = true;
        m_manualPassword = store->value(QLatin1String(kLegacyManualPasswordKey)).toString();
        if (!m_manualPassword.isEmpty()) {
            m_dirtyKeys.append(QLatin1String(kManualKey));
            m_legacyPending[QLatin1String(kManualKey)].append(QLatin1String(kGroup) + QLatin1Char('/')
                                                             + QLatin1String(kLegacyManualPasswordKey));
        }
    } else if (store->value(QLatin1String(kManualPasswordStoredKey), false).toBool()) {
        m_manualKnown = false;
    }
    store->endGroup();

    m_passwords.clear();
    store->beginGroup(QLatin1String(kLegacyPasswordGroup));
    const QStringList legacyNames = store->childKeys();
    for (const QString& name : legacyNames) {
        m_migrated = true;
        // Nothing tells where such a password was used, so it is kept but not offered
        // until the next login to that console records the address.
        const QString password = store->value(name, QString()).toString();
        setPassword(name, password, QString());
        if (!password.isEmpty())
            m_legacyPending[consoleKey(name)].append(QLatin1String(kLegacyPasswordGroup) + QLatin1Char('/') + name);
    }
    store->endGroup();

    store->beginGroup(QLatin1String(kPasswordHostGroup));
    const QStringList keys = store->childKeys();
    for (const QString& key : keys) {
        const QString name = decodeKey(key);
        if (name.isEmpty() || findEntry(name) >= 0)
            continue;
        PasswordEntry entry;
        entry.name = name;
        entry.address = store->value(key, QString()).toString();
        entry.known = false;
        m_passwords.append(entry);
    }
    store->endGroup();
}

void ZDataSettings::requestStoredPasswords()
{
    if (!m_manualKnown)
        m_store->read(QLatin1String(kManualKey));
    for (const PasswordEntry& entry : std::as_const(m_passwords)) {
        if (!entry.known)
            m_store->read(consoleKey(entry.name));
    }
}

QString ZDataSettings::consoleKey(const QString& name)
{
    return QStringLiteral("console/") + name.toCaseFolded();
}

int ZDataSettings::findEntry(const QString& name) const
{
    for (int i = 0; i < m_passwords.size(); ++i) {
        if (m_passwords.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ZDataSettings::saveAllSettings()
{
    QScopedPointer<QSettings> store(openStore());
    qDebug() << "void ZDataSettings::saveAllSettings()" << store->fileName();

    store->beginGroup(QLatin1String(kGroup));
    store->setValue(QStringLiteral("MANUALIP"), m_manualIp);
    store->setValue(QStringLiteral("LASTRECALLSNAPSHOTNO"), m_lastRecallSnapshotNo);
    store->setValue(QStringLiteral("dbgFileout"), m_dbgFileout);
    store->setValue(QStringLiteral("dragFineCoarse"), m_dragFineCoarse);
    store->setValue(QStringLiteral("ASD_IMP_EXP_DIR"), m_asdImpExpDir);
    store->setValue(QStringLiteral("SNP_IMP_EXP_DIR"), m_snpImpExpDir);
    store->setValue(QLatin1String(kLoginTimeoutKey), m_loginTimeoutMs);
    // Clear text leaves the file only once the secret store holds it (onWriteFinished).
    if (!isLegacyPending(QLatin1String(kGroup) + QLatin1Char('/') + QLatin1String(kLegacyManualPasswordKey)))
        store->remove(QLatin1String(kLegacyManualPasswordKey));
    // A pending read keeps the mark: the store still holds what it held.
    store->setValue(QLatin1String(kManualPasswordStoredKey), !m_manualPassword.isEmpty() || !m_manualKnown);
    store->endGroup();

    // Rewritten whole: keys are case-sensitive in the file, names are not.
    store->beginGroup(QLatin1String(kLegacyPasswordGroup));
    const QStringList legacyNames = store->childKeys();
    for (const QString& name : legacyNames) {
        if (!isLegacyPending(QLatin1String(kLegacyPasswordGroup) + QLatin1Char('/') + name))
            store->remove(name);
    }
    store->endGroup();
    store->remove(QLatin1String(kPasswordHostGroup));
    store->beginGroup(QLatin1String(kPasswordHostGroup));
    for (int i = 0; i < m_passwords.size(); ++i) {
        const PasswordEntry& entry = m_passwords.at(i);
        store->setValue(encodeKey(entry.name), entry.address);
        qDebug() << "saveAllSettings" << i << entry.name;
    }
    store->endGroup();
    store->sync();

    const QList<QString> dirty = m_dirtyKeys;
    m_dirtyKeys.clear();
    for (const QString& key : dirty) {
        QString secret;
        if (key == QLatin1String(kManualKey)) {
            secret = m_manualPassword;
        } else {
            for (const PasswordEntry& entry : std::as_const(m_passwords)) {
                if (consoleKey(entry.name) == key) {
                    secret = entry.password;
                    break;
                }
            }
        }
        if (secret.isEmpty())
            m_store->remove(key);
        else
            m_store->write(key, secret);
    }
}

void ZDataSettings::onReadFinished(const QString& key, int result, const QString& secret)
{
    const auto answer = static_cast<PasswordStore::Result>(result);
    if (answer == PasswordStore::Result::Unavailable || answer == PasswordStore::Result::Failed) {
        // Kept as pending: the file still lists the entry, a later run may reach the store.
        reportStoreProblem(result);
        return;
    }
    if (key == QLatin1String(kManualKey)) {
        if (m_manualKnown)
            return; // set since the read was asked for
        m_manualKnown = true;
        if (answer == PasswordStore::Result::Ok && secret != m_manualPassword) {
            m_manualPassword = secret;
            emit manualPasswordChanged();
        }
        return;
    }
    for (int i = 0; i < m_passwords.size(); ++i) {
        PasswordEntry& entry = m_passwords[i];
        if (entry.known || consoleKey(entry.name) != key)
            continue;
        if (answer == PasswordStore::Result::NotFound) {
            m_passwords.removeAt(i);
        } else {
            entry.password = secret;
            entry.known = true;
            emit passwordListChanged();
        }
        return;
    }
}

bool ZDataSettings::isLegacyPending(const QString& fileKey) const
{
    for (auto it = m_legacyPending.cbegin(); it != m_legacyPending.cend(); ++it) {
        if (it.value().contains(fileKey))
            return true;
    }
    return false;
}

void ZDataSettings::onWriteFinished(const QString& key, int result)
{
    const auto it = m_legacyPending.find(key);
    if (static_cast<PasswordStore::Result>(result) != PasswordStore::Result::Ok) {
        if (it != m_legacyPending.end() && !m_storeWarned) {
            // One line for the whole run, as for any other store problem.
            m_storeWarned = true;
            qDebug() << "ZDataSettings" << "secret store answered" << static_cast<PasswordStore::Result>(result);
            log(QStringLiteral("No secret store reachable: the settings file keeps its old passwords as before"));
            return;
        }
        reportStoreProblem(result);
        return;
    }
    if (it == m_legacyPending.end())
        return;
    // The store holds the value now: the clear text may go.
    const QStringList fileKeys = it.value();
    m_legacyPending.erase(it);
    QScopedPointer<QSettings> store(openStore());
    for (const QString& fileKey : fileKeys)
        store->remove(fileKey);
    store->sync();
}

void ZDataSettings::reportStoreProblem(int result)
{
    qDebug() << "ZDataSettings" << "secret store answered" << static_cast<PasswordStore::Result>(result);
    if (m_storeWarned)
        return;
    m_storeWarned = true;
    log(QStringLiteral("No secret store reachable: passwords are not remembered"));
}

void ZDataSettings::log(const QString& text)
{
    BPLog::instance()->logLine(text);
}

void ZDataSettings::setManualPassword(const QString& password)
{
    log(QStringLiteral("setManualPassword"));
    if (password == m_manualPassword)
        return;
    m_manualPassword = password;
    m_manualKnown = true;
    if (!m_dirtyKeys.contains(QLatin1String(kManualKey)))
        m_dirtyKeys.append(QLatin1String(kManualKey));
    saveAllSettings();
    emit manualPasswordChanged();
}

void ZDataSettings::setManualIp(const QString& ip)
{
    log(QStringLiteral("setManualIp ") + ip);
    if (ip == m_manualIp)
        return;
    m_manualIp = ip;
    saveAllSettings();
    emit manualIpChanged();
}

void ZDataSettings::setLastRecallSnapshotNo(int number)
{
    log(QStringLiteral("setLastRecallSnapshotNo ") + QString::number(number));
    if (number == m_lastRecallSnapshotNo)
        return;
    m_lastRecallSnapshotNo = number;
    saveAllSettings();
    emit lastRecallSnapshotNoChanged();
}

void ZDataSettings::setdbgFileout(int value)
{
    log(QStringLiteral("setdbgFileout ") + QString::number(value));
    if (value == m_dbgFileout)
        return;
    m_dbgFileout = value;
    saveAllSettings();
    emit dbgFileoutChanged();
}

void ZDataSettings::set_dragFineCoarse(int value)
{
    log(QStringLiteral("set_dragFineCoarse ") + QString::number(value));
    if (value == m_dragFineCoarse)
        return;
    m_dragFineCoarse = value;
    saveAllSettings();
    emit fineCoarseChanged();
}

QString ZDataSettings::builtInDefaultNetPassword(bool model24)
{
    return model24 ? QStringLiteral("Brelkatum73") : QStringLiteral("Brelkatum52");
}

void ZDataSettings::setAsdImpExpDir(const QString& folder)
{
    log(QStringLiteral("setAsdImpExpDir ") + folder);
    if (folder == m_asdImpExpDir)
        return;
    m_asdImpExpDir = folder;
    saveAllSettings();
}

void ZDataSettings::setSnpImpExpDir(const QString& folder)
{
    log(QStringLiteral("setSnpImpExpDir ") + folder);
    if (folder == m_snpImpExpDir)
        return;
    m_snpImpExpDir = folder;
    saveAllSettings();
}

void ZDataSettings::setLoginTimeoutMs(int ms)
{
    log(QStringLiteral("setLoginTimeoutMs ") + QString::number(ms));
    const int value = ms > 0 ? ms : kDefaultLoginTimeoutMs;
    if (value == m_loginTimeoutMs)
        return;
    m_loginTimeoutMs = value;
    saveAllSettings();
    emit loginTimeoutMsChanged();
}

QString ZDataSettings::getPassword(const QString& name, const QString& address) const
{
    const int index = findEntry(name);
    if (index < 0)
        return QString();
    const PasswordEntry& entry = m_passwords.at(index);
    qDebug() << "getPassword" << "hit" << entry.name << name;
    if (entry.address.isEmpty() || entry.address != address) {
        qDebug() << "getPassword" << "other address" << entry.address << address;
        return QString();
    }
    return entry.known ? entry.password : QString();
}

void ZDataSettings::setPassword(const QString& name, const QString& password, const QString& address)
{
    if (name.isEmpty())
        return;
    const int index = findEntry(name);
    if (index >= 0) {
        qDebug() << "setPassword" << "hit&remove" << m_passwords.at(index).name << name;
        m_passwords.removeAt(index);
    }
    PasswordEntry entry;
    entry.name = name;
    entry.address = address;
    entry.password = password;
    entry.known = true;
    m_passwords.append(entry);
    const QString key = consoleKey(name);
    if (!m_dirtyKeys.contains(key))
        m_dirtyKeys.append(key);

    QList<QString> names;
    for (const PasswordEntry& e : std::as_const(m_passwords))
        names.append(e.name);
    qDebug() << names;
}
