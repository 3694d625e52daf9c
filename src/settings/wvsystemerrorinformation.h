#pragma once

#include <QObject>

class WvSystemErrorInformation : public QObject
{
    Q_OBJECT
public:
    explicit WvSystemErrorInformation(QObject* parent = nullptr);
    ~WvSystemErrorInformation() override;
};
