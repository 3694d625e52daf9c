#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "did/wvdid.h"

// The value buffer of module copy and paste: DID-keyed integers, texts and reals
// of one module (or one area of it), the channel they came from and the band gains
// of a graphic EQ. Keys carry no channel index.
class WvCopyData : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNoChannel = 0xFFFF;
    static constexpr int kGeqBands = 31;

    explicit WvCopyData(QObject* parent = nullptr);
    ~WvCopyData() override;

    // Empties the three maps, forgets the source channel and leaves 31 zero band gains.
    void clear();
    // Takes over the other buffer's source channel, values and band gains.
    void assign(const WvCopyData& other);

    int sourceChannel() const { return m_sourceChannel; }
    void setSourceChannel(int chid) { m_sourceChannel = chid; }

    void setIntValue(int did, int value) { m_intValues.insert(key(did), value); }
    void setStringValue(int did, const QString& value) { m_stringValues.insert(key(did), value); }
    void setDoubleValue(int did, double value) { m_doubleValues.insert(key(did), value); }

    // 0, an empty text or 0.0 when the buffer holds nothing for the DID.
    int intValue(int did) const { return m_intValues.value(key(did), 0); }
    QString stringValue(int did) const { return m_stringValues.value(key(did)); }
    double doubleValue(int did) const { return m_doubleValues.value(key(did), 0.0); }

    bool hasIntValue(int did) const { return m_intValues.contains(key(did)); }
    bool hasStringValue(int did) const { return m_stringValues.contains(key(did)); }
    bool hasDoubleValue(int did) const { return m_doubleValues.contains(key(did)); }

    QList<int>& geqGains() { return m_geqGains; }
    const QList<int>& geqGains() const { return m_geqGains; }

private:
    static WvDid::DID key(int did) { return WvDid::DID(did & 0xFFFF); }

    int m_sourceChannel = kNoChannel;
    QHash<WvDid::DID, int> m_intValues;
    QHash<WvDid::DID, QString> m_stringValues;
    QHash<WvDid::DID, double> m_doubleValues;
    QList<int> m_geqGains;
};
