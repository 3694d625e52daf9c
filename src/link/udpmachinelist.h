#pragma once

#include <QObject>

class UdpMachineList : public QObject
{
    Q_OBJECT
public:
    explicit UdpMachineList(QObject* parent = nullptr);
    ~UdpMachineList() override;
};
