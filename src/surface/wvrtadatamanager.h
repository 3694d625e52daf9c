#pragma once

#include <QObject>

class KvRtaReceiver;

// The real-time analyser data of the screens.
class WvRtaDataManager : public QObject
{
    Q_OBJECT
public:
    explicit WvRtaDataManager(QObject* parent = nullptr);
    ~WvRtaDataManager() override;

    KvRtaReceiver* receiver() const { return m_receiver; }

private:
    KvRtaReceiver* m_receiver;
};
