#pragma once

#include <QObject>

class KvRtaReceiver : public QObject
{
    Q_OBJECT
public:
    explicit KvRtaReceiver(QObject* parent = nullptr);
    ~KvRtaReceiver() override;
};
