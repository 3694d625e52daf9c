#pragma once

#include <QObject>

class WvChannels : public QObject
{
    Q_OBJECT
public:
    explicit WvChannels(QObject* parent = nullptr);
    ~WvChannels() override;
};
