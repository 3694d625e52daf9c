#include "wvmetersetupviewmodel.h"

#include "view/wvviewmanager.h"

WvMeterSetupViewModel::WvMeterSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMeterSetupView, dataManager, parent)
{
}

WvMeterSetupViewModel::~WvMeterSetupViewModel() = default;

void WvMeterSetupViewModel::onActivated()
{
    updatePageUserKeyLeds(m_sw ? 1 : 0);
}

void WvMeterSetupViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void WvMeterSetupViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() == 1)
        setSw(param.first().toInt() == 1);
}

void WvMeterSetupViewModel::setSw(bool value)
{
    if (m_sw == value)
        return;
    m_sw = value;
    Q_EMIT swChanged();
    updatePageUserKeyLeds(m_sw ? 1 : 0);
}
