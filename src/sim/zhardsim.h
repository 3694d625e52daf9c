#pragma once

#include <QObject>

class ZHardSim : public QObject
{
    Q_OBJECT
public:
    explicit ZHardSim(QObject* parent = nullptr);
    ~ZHardSim() override;
};
