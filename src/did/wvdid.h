#pragma once

#include <QObject>

// Named DIDs for the model and the screens; registered to QML as "DID".
class WvDid : public QObject
{
    Q_OBJECT
public:
    enum DID {
        KDID_Invalid = 0xFFFF,
    };
    Q_ENUM(DID)

    explicit WvDid(QObject* parent = nullptr);
    ~WvDid() override;
};
