#pragma once

#include <QList>
#include <QObject>

// Copy and paste of one mix's sends on the send overview.
class WvSendOverviewCopy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<int> copyState READ copyState NOTIFY copyStateChanged)
public:
    static constexpr int kBuses = 26;

    explicit WvSendOverviewCopy(QObject* parent = nullptr);
    ~WvSendOverviewCopy() override;

    // Per bus: 0 nothing copied, else the buffer's state.
    QList<int> copyState() const { return m_copyState; }
    void setBusState(int bus, int state);
    // Every bus of every buffer back to 0.
    void clearCopyState();

Q_SIGNALS:
    void copyStateChanged();

private:
    QList<int> m_copyState = QList<int>(kBuses, 0);
};
