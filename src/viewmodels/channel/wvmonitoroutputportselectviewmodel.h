#pragma once

#include "wvrouterselectviewmodelbase.h"

// View model of the KMonitorOutputPortSelectView page, one object per screen: a
// monitor source onto an output port.
class WvMonitorOutputPortSelectViewModel : public WvRouterSelectViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int routerIn READ routerIn NOTIFY routerInChanged)
    Q_PROPERTY(int monitorDirOutNumber READ monitorDirOutNumber NOTIFY monitorDirOutNumberChanged)
    Q_PROPERTY(bool requestR READ requestR WRITE setRequestR NOTIFY requestRChanged)
public:
    WvMonitorOutputPortSelectViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvMonitorOutputPortSelectViewModel() override;

    void setupLedEncoder() override;
    // One value: the router input of the left half of the monitor source.
    void applyViewParams(QList<QVariant> param) override;

    int routerIn() const { return m_routerIn; }
    int monitorDirOutNumber() const { return m_monitorDirOutNumber; }
    bool requestR() const { return m_requestR; }
    void setRequestR(bool value);

    Q_INVOKABLE int setRouterAssign(int routerOut, int routerIn);

Q_SIGNALS:
    void routerInChanged();
    void monitorDirOutNumberChanged();
    void requestRChanged();

private:
    int m_routerIn = 0;
    int m_monitorDirOutNumber = 0;
    bool m_requestR = false;
};
