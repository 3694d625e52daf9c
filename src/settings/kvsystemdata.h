#pragma once

#include <QObject>
#include <QString>

// System data of the console.
class KvSystemData : public QObject
{
    Q_OBJECT
public:
    explicit KvSystemData(QObject* parent = nullptr);
    ~KvSystemData() override;
};
