#pragma once

#include <QObject>
#include <QString>

// One listed all-system-data package: its file name and the save date and time
// from its marker entry (all 0 when it has none).
class KvAsdFileData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint year READ year CONSTANT)
    Q_PROPERTY(uint month READ month CONSTANT)
    Q_PROPERTY(uint day READ day CONSTANT)
    Q_PROPERTY(uint hour READ hour CONSTANT)
    Q_PROPERTY(uint min READ min CONSTANT)
    Q_PROPERTY(uint sec READ sec CONSTANT)
public:
    explicit KvAsdFileData(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    QString name() const { return m_name; }
    uint year() const { return m_year; }
    uint month() const { return m_month; }
    uint day() const { return m_day; }
    uint hour() const { return m_hour; }
    uint min() const { return m_min; }
    uint sec() const { return m_sec; }

    void setName(const QString& name) { m_name = name; }
    void setDate(uint year, uint month, uint day, uint hour, uint min, uint sec)
    {
        m_year = year;
        m_month = month;
        m_day = day;
        m_hour = hour;
        m_min = min;
        m_sec = sec;
    }

private:
    QString m_name;
    uint m_year = 0;
    uint m_month = 0;
    uint m_day = 0;
    uint m_hour = 0;
    uint m_min = 0;
    uint m_sec = 0;
};
