#pragma once

#include <QList>
#include <QObject>

class KvRtaReceiver;

// The real-time analyser data of the screens.
class WvRtaDataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> rtaData READ rtaData CONSTANT)
    Q_PROPERTY(bool appRTAsw READ appRTAsw WRITE setAppRTAsw NOTIFY appRTAswChanged)
    Q_PROPERTY(int rtaSelect READ rtaSelect WRITE setRtaSelect NOTIFY rtaSelectChanged)
    // The receiver, for its debug lines.
    Q_PROPERTY(QObject* receiver READ receiverObject CONSTANT)
public:
    explicit WvRtaDataManager(QObject* parent = nullptr);
    ~WvRtaDataManager() override;

    KvRtaReceiver* receiver() const { return m_receiver; }
    QObject* receiverObject() const;
    // Six analyser channels: entries 2k and 2k + 1 are the two channels of slot k.
    QList<QObject*> rtaData() const { return m_rtaData; }

    int rtaSelect() const { return m_rtaSelect; }
    void setRtaSelect(int value);
    bool appRTAsw() const { return m_appRTAsw; }
    // Always emits.
    void setAppRTAsw(bool on);

Q_SIGNALS:
    void rtaSelectChanged();
    void appRTAswChanged();

private:
    KvRtaReceiver* m_receiver;
    QList<QObject*> m_rtaData;
    int m_rtaSelect = 0;
    bool m_appRTAsw = false;
};
