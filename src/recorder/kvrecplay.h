#pragma once

#include <QObject>

class KvRecPlay : public QObject
{
    Q_OBJECT
public:
    explicit KvRecPlay(QObject* parent = nullptr);
    ~KvRecPlay() override;
};
