#pragma once

#include <QObject>

class KvSyncClock : public QObject
{
    Q_OBJECT
public:
    explicit KvSyncClock(QObject* parent = nullptr);
    ~KvSyncClock() override;
};
