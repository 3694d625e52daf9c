#pragma once

#include <QList>
#include <QObject>

// The 31 band gains of one graphic EQ (band 1 first), -180..180.
class WvGEQ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<int> geqCh READ geqCh WRITE setGeqCh NOTIFY geqChChanged)
public:
    static constexpr int kBands = 31;

    explicit WvGEQ(QObject* parent = nullptr);
    ~WvGEQ() override;

    QList<int> geqCh() const { return m_geqCh; }

    // Band-wise write of the inbound side: stores in place and always signals
    // the whole list. Returns false (nothing changed) for a band outside the list.
    bool setBand(int band, int gain);

public Q_SLOTS:
    void setGeqCh(QList<int> geqCh);

Q_SIGNALS:
    void geqChChanged(QList<int> geqCh);

private:
    QList<int> m_geqCh;
};
