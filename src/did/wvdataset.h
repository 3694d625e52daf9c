#pragma once

#include "did/wvdid.h"

#include <QHash>
#include <QObject>
#include <QString>

// DID-keyed values of one module (or input source, or library preview). Keys carry no
// index: the owner implies it. Integer, double and text values are kept apart; setting a
// value emits nothing, the owner signals its own changes.
class WvDataSet : public QObject
{
    Q_OBJECT
public:
    explicit WvDataSet(QObject* parent = nullptr);
    ~WvDataSet() override;

    Q_INVOKABLE int value(WvDid::DID did) const;
    Q_INVOKABLE int valueWithDefault(WvDid::DID did, int defaultValue) const;
    Q_INVOKABLE QString string(WvDid::DID did) const;
    Q_INVOKABLE double doubleValue(WvDid::DID did) const;
    Q_INVOKABLE bool contains(WvDid::DID did) const;

    bool hasValue(WvDid::DID did) const { return m_values.contains(did); }
    bool hasString(WvDid::DID did) const { return m_strings.contains(did); }
    bool hasDouble(WvDid::DID did) const { return m_doubles.contains(did); }

    void setValue(WvDid::DID did, int value) { m_values.insert(did, value); }
    void setString(WvDid::DID did, const QString& text) { m_strings.insert(did, text); }
    void setDouble(WvDid::DID did, double value) { m_doubles.insert(did, value); }

    // Takes over the integer and text values; the doubles stay this set's own.
    void assign(const WvDataSet& other);

private:
    QHash<WvDid::DID, int> m_values;
    QHash<WvDid::DID, QString> m_strings;
    QHash<WvDid::DID, double> m_doubles;
};
