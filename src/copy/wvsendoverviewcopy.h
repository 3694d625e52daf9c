#pragma once

#include <QObject>

// Copy and paste of one mix's sends on the send overview.
class WvSendOverviewCopy : public QObject
{
    Q_OBJECT
public:
    explicit WvSendOverviewCopy(QObject* parent = nullptr);
    ~WvSendOverviewCopy() override;
};
