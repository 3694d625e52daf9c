#pragma once

#include <QObject>

class KvStorageMount : public QObject
{
    Q_OBJECT
public:
    explicit KvStorageMount(QObject* parent = nullptr);
    ~KvStorageMount() override;

Q_SIGNALS:
    void changeStateSD();
};
