#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

// One snapshot entry of the snapshot manager.
class WvSnapShot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY nameChanged)
    Q_PROPERTY(bool preset READ preset WRITE setPreset NOTIFY presetChanged)
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY emptyChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(QString attribute READ attribute WRITE setAttribute NOTIFY attributeChanged)
    Q_PROPERTY(bool lock READ lock WRITE setLock NOTIFY lockChanged)
    Q_PROPERTY(bool future READ future WRITE setFuture NOTIFY futureChanged)
    Q_PROPERTY(int number READ number NOTIFY numberChanged)
public:
    explicit WvSnapShot(QObject* parent = nullptr);
    ~WvSnapShot() override;

    QString name() const { return m_name; }
    void set_name(const QString& name);
    bool preset() const { return m_preset; }
    void setPreset(bool preset);
    bool empty() const { return m_empty; }
    void setEmpty(bool empty);
    QString comment() const { return m_comment; }
    void setComment(const QString& comment);
    QString attribute() const { return m_attribute; }
    void setAttribute(const QString& attribute);
    bool lock() const { return m_lock; }
    void setLock(bool lock);
    bool future() const { return m_future; }
    void setFuture(bool future);
    // Entry number: 1-128 for user entries, the preset's own number for presets.
    int number() const { return m_number; }
    void setNumber(int number);
    // Stores a changed flag; presetChanged is emitted every time.
    void updatePreset(bool preset);

    // The console's entry record: [0] bit 0 lock, [1] bit 0 empty, [2] bit 0
    // preset and bit 1 future, then name (16), comment (32) and attribute (16),
    // all Latin-1. Shorter records are refused (false).
    static constexpr int kRecordSize = 67;
    bool readRecord(const uint8_t* record, int size);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

Q_SIGNALS:
    void nameChanged();
    void presetChanged();
    void emptyChanged();
    void commentChanged();
    void attributeChanged();
    void lockChanged();
    void futureChanged();
    void numberChanged();

private:
    QString m_name;
    QString m_fileName;
    bool m_preset = false;
    int m_number = 0;
    bool m_empty = true;
    QString m_comment;
    QString m_attribute;
    bool m_lock = false;
    bool m_future = false;
};
