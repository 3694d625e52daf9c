#include "wvmeterviewmodel.h"

#include "view/wvviewmanager.h"

namespace {
// In a Screen key: whatever page the meter view shows.
constexpr int kLastTab = 10;
} // namespace

WvMeterViewModel::WvMeterViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMeterView, dataManager, parent)
{
}

WvMeterViewModel::~WvMeterViewModel() = default;

void WvMeterViewModel::onActivated()
{
    updatePageUserKeyLeds(m_lastPageIndex, kLastTab);
}

void WvMeterViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void WvMeterViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() != 1)
        return;
    const int page = param.first().toInt();
    if (page != kLastTab)
        setLastPageIndex(page);
}

void WvMeterViewModel::setLastPageIndex(int value)
{
    if (m_lastPageIndex == value)
        return;
    m_lastPageIndex = value;
    Q_EMIT lastPageIndexChanged(value);
    updatePageUserKeyLeds(m_lastPageIndex, kLastTab);
}
