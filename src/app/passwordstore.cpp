#include "app/passwordstore.h"

#include <QMetaObject>
#include <qt6keychain/keychain.h>

PasswordStore::PasswordStore(QObject* parent)
    : QObject(parent)
{
}

PasswordStore::~PasswordStore() = default;

namespace {
PasswordStore::Result resultOf(const QKeychain::Job* job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return PasswordStore::Result::Ok;
    case QKeychain::EntryNotFound:
        return PasswordStore::Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::NotImplemented:
        return PasswordStore::Result::Unavailable;
    default:
        return PasswordStore::Result::Failed;
    }
}
} // namespace

KeychainPasswordStore::KeychainPasswordStore(const QString& service, QObject* parent)
    : PasswordStore(parent)
    , m_service(service)
{
}

// Jobs have no parent and delete themselves when done: a store destroyed while a
// job runs must not pull the job from under the backend's pending callback. The
// connection ends with the store, so a late answer goes nowhere.
void KeychainPasswordStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, key](QKeychain::Job* done) {
        const Result result = resultOf(done);
        const QString secret = result == Result::Ok
            ? static_cast<QKeychain::ReadPasswordJob*>(done)->textData()
            : QString();
        emit readFinished(key, result, secret);
    });
    job->start();
}

void KeychainPasswordStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this,
            [this, key](QKeychain::Job* done) { emit writeFinished(key, resultOf(done)); });
    job->start();
}

void KeychainPasswordStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [this, key](QKeychain::Job* done) {
        Result result = resultOf(done);
        // Removing what is not there is what was asked for.
        if (result == Result::NotFound)
            result = Result::Ok;
        emit removeFinished(key, result);
    });
    job->start();
}

MemoryPasswordStore::MemoryPasswordStore(QObject* parent)
    : PasswordStore(parent)
{
}

void MemoryPasswordStore::read(const QString& key)
{
    queue(Op::Read, key, QString());
}

void MemoryPasswordStore::write(const QString& key, const QString& secret)
{
    queue(Op::Write, key, secret);
}

void MemoryPasswordStore::remove(const QString& key)
{
    queue(Op::Remove, key, QString());
}

void MemoryPasswordStore::queue(Op op, const QString& key, const QString& secret)
{
    ++m_operations;
    m_pending.append({op, key, secret});
    if (m_held || m_flushQueued)
        return;
    // Like a real store: never answer inside the caller's own call.
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushQueued = false;
            if (!m_held)
                flush();
        },
        Qt::QueuedConnection);
}

void MemoryPasswordStore::flush()
{
    while (!m_pending.isEmpty())
        answer(m_pending.takeFirst());
}

void MemoryPasswordStore::answer(const Pending& pending)
{
    switch (pending.op) {
    case Op::Read:
        if (!m_available)
            emit readFinished(pending.key, Result::Unavailable, QString());
        else if (!m_secrets.contains(pending.key))
            emit readFinished(pending.key, Result::NotFound, QString());
        else
            emit readFinished(pending.key, Result::Ok, m_secrets.value(pending.key));
        break;
    case Op::Write:
        if (m_available)
            m_secrets.insert(pending.key, pending.secret);
        emit writeFinished(pending.key, m_available ? Result::Ok : Result::Unavailable);
        break;
    case Op::Remove:
        if (m_available)
            m_secrets.remove(pending.key);
        emit removeFinished(pending.key, m_available ? Result::Ok : Result::Unavailable);
        break;
    }
}
