#pragma once

#include <QObject>

class WvModuleCopyBase : public QObject
{
    Q_OBJECT
public:
    explicit WvModuleCopyBase(QObject* parent = nullptr);
    ~WvModuleCopyBase() override;
};
