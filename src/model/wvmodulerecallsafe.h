#pragma once

#include <QList>
#include <QObject>

// The console's recall-safe flags of the three module-library kinds.
class WvModuleRecallSafe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> parameterSafeIn READ parameterSafeIn NOTIFY parameterSafeInChanged)
    Q_PROPERTY(QList<bool> parameterSafeFxrtn READ parameterSafeFxrtn NOTIFY parameterSafeFxrtnChanged)
    Q_PROPERTY(QList<bool> parameterSafeOut READ parameterSafeOut NOTIFY parameterSafeOutChanged)
public:
    enum Kind {
        KInput = 0,
        KFxRtn = 1,
        KOutput = 2,
    };

    // DIDs that feed the three lists.
    static constexpr int kDidInput = 0xF23C;
    static constexpr int kDidFxRtn = 0xF23D;
    static constexpr int kDidOutput = 0xF23E;

    explicit WvModuleRecallSafe(QObject* parent = nullptr);
    ~WvModuleRecallSafe() override;

    QList<bool> parameterSafeIn() const { return m_safe[KInput]; }
    QList<bool> parameterSafeFxrtn() const { return m_safe[KFxRtn]; }
    QList<bool> parameterSafeOut() const { return m_safe[KOutput]; }

    // Writes entry `index` of a list and always signals the list. Indexes
    // 0-2 (input, output) or 0-1 (effect return); others change nothing and
    // return false.
    bool writeEntry(Kind kind, int index, bool safe);
    // A record of one of the three DIDs: entry index := value != 0. Returns
    // false for another DID or an index outside the list.
    bool applyRecord(int did, int index, int value);

Q_SIGNALS:
    void parameterSafeInChanged();
    void parameterSafeFxrtnChanged();
    void parameterSafeOutChanged();

private:
    QList<bool> m_safe[3];
};
