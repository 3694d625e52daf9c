#pragma once

#include <QObject>

class WvRtaDataManager : public QObject
{
    Q_OBJECT
public:
    explicit WvRtaDataManager(QObject* parent = nullptr);
    ~WvRtaDataManager() override;
};
