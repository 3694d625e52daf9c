#pragma once

#include <QList>
#include <QObject>

// The band levels of one analyser channel, in dB.
class WvRtaData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<double> bands READ bands NOTIFY bandsChanged)
public:
    explicit WvRtaData(QObject* parent = nullptr);

    QList<double> bands() const { return m_bands; }
    qint64 elapsedMs() const { return m_elapsedMs; }
    void setBands(const QList<double>& bands, qint64 elapsedMs);
    // Back to silence: a new channel shows nothing of the previous one.
    void reset();

Q_SIGNALS:
    void bandsChanged();

private:
    QList<double> m_bands;
    qint64 m_elapsedMs = -1;
};
