#pragma once

#include <QObject>

class WvInputSource : public QObject
{
    Q_OBJECT
public:
    explicit WvInputSource(QObject* parent = nullptr);
    ~WvInputSource() override;
};
