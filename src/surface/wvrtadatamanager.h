#pragma once

#include <QList>
#include <QObject>

class KvRtaReceiver;

// The real-time analyser data of the screens.
class WvRtaDataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> rtaData READ rtaData CONSTANT)
public:
    explicit WvRtaDataManager(QObject* parent = nullptr);
    ~WvRtaDataManager() override;

    KvRtaReceiver* receiver() const { return m_receiver; }
    // Six analyser channels: entries 2k and 2k + 1 are the two channels of slot k.
    QList<QObject*> rtaData() const { return m_rtaData; }

private:
    KvRtaReceiver* m_receiver;
    QList<QObject*> m_rtaData;
};
