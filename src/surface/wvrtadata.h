#pragma once

#include <QList>
#include <QObject>

// The 31 band levels of one analyser channel, in dB, with a falling-level decay.
class WvRtaData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> bandData READ bandData NOTIFY bandDataChanged)
public:
    static constexpr int kBands = 31;
    static constexpr double kSilence = -100.0;
    // Band updates ignored after a clear, so a new channel shows nothing of the old one.
    static constexpr int kSkipAfterClear = 3;
    // dB per second a band may fall.
    static constexpr double kFallPerSecond = 45.0;

    explicit WvRtaData(QObject* parent = nullptr);

    QList<QObject*> bandData() const { return m_bandData; }
    double band(int i) const;
    int skipCount() const { return m_skipCount; }

    // Every band to silence, then the next three updates are ignored.
    void clearBands();
    // elapsed: the receiver's tick interval in ms, -1 before its first tick
    // (falling bands then hold). A list of another length is ignored.
    void setBands(const QList<double>& bands, qint64 elapsed);

Q_SIGNALS:
    void bandDataChanged();

private:
    QList<QObject*> m_bandData;
    int m_skipCount = 0;
};
