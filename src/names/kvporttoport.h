#pragma once

#include <QList>
#include <QObject>

// Port-to-port routing (tie lines): the source of each of the 24 entries.
class KvPortToPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> sources READ sources NOTIFY sourcesChanged)
public:
    static constexpr int kEntries = 24;

    explicit KvPortToPort(QObject* parent = nullptr);
    ~KvPortToPort() override;

    QList<QObject*> sources() const { return m_sources; }
    // Entry 0-23; other entries are ignored.
    void setSource(int entry, QObject* inputSource);
    // A tie line's source as a RIFF image sets it: entry 0-23, others ignored.
    void setInputSourceEntry(int entry, QObject* inputSource);

Q_SIGNALS:
    void sourcesChanged();

private:
    QList<QObject*> m_sources;
};
