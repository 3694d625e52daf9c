#pragma once

#include <QObject>

class KvSlotSetting : public QObject
{
    Q_OBJECT
public:
    explicit KvSlotSetting(QObject* parent = nullptr);
    ~KvSlotSetting() override;
};
