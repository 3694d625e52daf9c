#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvCustomLayerView page, one object per screen.
class KvCustomLayerViewModel : public WvViewModelBase
{
    Q_OBJECT
    // Channel id of the master strip, as the console's master-fader assignment says.
    Q_PROPERTY(int master READ master WRITE setMaster NOTIFY masterChanged)
public:
    KvCustomLayerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvCustomLayerViewModel() override;

    int master() const { return m_master; }
    void setMaster(int master);

Q_SIGNALS:
    void masterChanged(int master);

private:
    int m_master = 1024; // main L/R
};
