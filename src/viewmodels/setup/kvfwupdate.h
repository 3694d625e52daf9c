#pragma once

#include <QObject>

// The firmware-update model.
class KvFwupdate : public QObject
{
    Q_OBJECT
public:
    explicit KvFwupdate(QObject* parent = nullptr);
    ~KvFwupdate() override;
};
