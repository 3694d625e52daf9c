#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvEditFxView page, one object per screen.
class KvChEditFxViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int fxType READ fxType WRITE setFxType NOTIFY fxTypeChanged)
public:
    KvChEditFxViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvChEditFxViewModel() override;

    bool isSupportedChannelType(int channelType) override;

    int fxType() const { return m_fxType; }
    void setFxType(int value);

Q_SIGNALS:
    void fxTypeChanged();

private:
    int m_fxType = 0;
};
