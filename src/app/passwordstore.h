#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// Where the settings object keeps passwords: never in the settings file.
// Every operation answers later, from the event loop, with one of the
// finished signals; operations on one store are answered in the order given.
class PasswordStore : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Ok,
        NotFound,    // read: no secret under that key
        Unavailable, // no secret store reachable (no backend, no session bus, locked out)
        Failed,      // any other failure
    };
    Q_ENUM(Result)

    explicit PasswordStore(QObject* parent = nullptr);
    ~PasswordStore() override;

    virtual void read(const QString& key) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;

signals:
    void readFinished(const QString& key, PasswordStore::Result result, const QString& secret);
    void writeFinished(const QString& key, PasswordStore::Result result);
    void removeFinished(const QString& key, PasswordStore::Result result);
};

// The platform's secret store through QtKeychain (Secret Service, KWallet,
// Windows credentials, macOS keychain). Jobs run asynchronously; no plain-text
// fallback is ever used.
class KeychainPasswordStore : public PasswordStore
{
    Q_OBJECT
public:
    explicit KeychainPasswordStore(const QString& service, QObject* parent = nullptr);

    void read(const QString& key) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

    QString service() const { return m_service; }

private:
    QString m_service;
};

// In-memory store for tests and for runs that must not touch the user's keychain.
class MemoryPasswordStore : public PasswordStore
{
    Q_OBJECT
public:
    explicit MemoryPasswordStore(QObject* parent = nullptr);

    void read(const QString& key) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

    // false: every operation answers Unavailable, like a machine without a secret store.
    void setAvailable(bool available) { m_available = available; }
    // true: answers wait until flush(), so a test can act while a read is pending.
    void setHeld(bool held) { m_held = held; }
    void flush();

    QHash<QString, QString> secrets() const { return m_secrets; }
    int operationCount() const { return m_operations; }

private:
    enum class Op { Read, Write, Remove };
    struct Pending {
        Op op;
        QString key;
        QString secret;
    };
    void queue(Op op, const QString& key, const QString& secret);
    void answer(const Pending& pending);

    QHash<QString, QString> m_secrets;
    QList<Pending> m_pending;
    bool m_available = true;
    bool m_held = false;
    bool m_flushQueued = false;
    int m_operations = 0;
};
