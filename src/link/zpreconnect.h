#pragma once

#include <QObject>

class ZPreConnect : public QObject
{
    Q_OBJECT
public:
    explicit ZPreConnect(QObject* parent = nullptr);
    ~ZPreConnect() override;
};
