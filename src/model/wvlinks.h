#pragma once

#include <QObject>

class WvLinks : public QObject
{
    Q_OBJECT
public:
    explicit WvLinks(QObject* parent = nullptr);
    ~WvLinks() override;
};
