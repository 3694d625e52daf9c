#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

// The offline console simulator: answers every mailbox message when no
// console is connected.
class ZHardSim : public QObject
{
    Q_OBJECT
public:
    explicit ZHardSim(QObject* parent = nullptr);
    ~ZHardSim() override;

    // The data manager's 8 DCA objects and 8 DCA-hierarchy objects.
    void setDcaLists(QList<QObject*>* dcas, QList<QObject*>* dcaHierarchies);

    void storeUserKeyLed(quint32 didAddress, int value);

    // The console link's road (zhardsim_link.cpp): one outbound mailbox message
    // in, zero or more reply mailbox messages queued under the queue's lock.
    void dispatcher(const uchar* message, int length);
    // Moves the oldest reply into currentReply(); returns how many replies the
    // queue held before (0: empty, currentReply() unchanged).
    int takeNextReply();
    const QByteArray& currentReply() const { return m_currentReply; }
    int replyQueueLength();
    void queueReply(const QByteArray& mailboxMessage);
    void resetForModel(int nScreens);
    void setConsoleAddress(const QString& address) { m_consoleAddress = address; }
    void setOfflineFlag(bool offline) { m_offline = offline; }
    bool isOffline() const { return m_offline; }
    void runAfvCycle();
    void tickGpioOutTimers();
    int dispatchedCount() const { return m_dispatchedCount; }

public Q_SLOTS:
    void slot_afvOfflineTriggerChanged(int i);

private:
    QList<QObject*>* m_dcas = nullptr;
    QList<QObject*>* m_dcaHierarchies = nullptr;
    QMutex m_replyLock;
    QList<QByteArray> m_replies;
    QByteArray m_currentReply;
    QString m_consoleAddress;
    bool m_offline = true;
    int m_dispatchedCount = 0;
};
