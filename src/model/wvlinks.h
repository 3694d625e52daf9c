#pragma once

#include <QObject>

class WvLinks : public QObject
{
    Q_OBJECT
public:
    // Per mix: left half of a linked pair, right half, or unlinked.
    enum LinkStatus {
        KLink_None = 0,
        KLink_Linked = 1,
        KLink_LinkPrev = 2,
    };
    Q_ENUM(LinkStatus)

    explicit WvLinks(QObject* parent = nullptr);
    ~WvLinks() override;
};
