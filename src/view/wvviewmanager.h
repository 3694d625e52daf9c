#pragma once

#include <QObject>

class WvDataManager;

// Switches the console screens and owns one view model per view type and screen.
class WvViewManager : public QObject
{
    Q_OBJECT
public:
    enum ViewType {
        KMainView = 0,
    };
    Q_ENUM(ViewType)

    explicit WvViewManager(QObject* parent = nullptr);
    WvViewManager(WvDataManager* dataManager, QObject* parent);
    ~WvViewManager() override;

private:
    WvDataManager* m_dataManager = nullptr;
};
