#pragma once

#include <QObject>

class KvRecWavEnums : public QObject
{
    Q_OBJECT
public:
    explicit KvRecWavEnums(QObject* parent = nullptr);
    ~KvRecWavEnums() override;
};
