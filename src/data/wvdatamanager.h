#pragma once

#include <QObject>

class WvDataManager : public QObject
{
    Q_OBJECT
public:
    explicit WvDataManager(int numScreens, QObject* parent = nullptr);
    ~WvDataManager() override;
};
