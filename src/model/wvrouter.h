#pragma once

#include <QObject>

class WvRouter : public QObject
{
    Q_OBJECT
public:
    explicit WvRouter(QObject* parent = nullptr);
    ~WvRouter() override;
};
