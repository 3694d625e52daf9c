#include "kvroutingviewmodel.h"

#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvinputsource.h"
#include "names/kvporttoport.h"
#include "view/wvviewmanager.h"

KvRoutingViewModel::KvRoutingViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvRoutingView, dataManager, parent)
{
}

KvRoutingViewModel::~KvRoutingViewModel() = default;

void KvRoutingViewModel::onActivated()
{
    updatePageUserKeyLeds(m_tabIndex);
}

void KvRoutingViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void KvRoutingViewModel::applyViewParams(QList<QVariant> param)
{
    // Further parameters choose sub-tabs of the page.
    if (!param.isEmpty())
        setTabIndex(std::clamp(param.first().toInt(), 0, 5));
}

void KvRoutingViewModel::setTabIndex(int value)
{
    if (m_tabIndex == value)
        return;
    m_tabIndex = value;
    Q_EMIT tabIndexChanged();
    updatePageUserKeyLeds(m_tabIndex);
}

void KvRoutingViewModel::setSelectedSection(int value)
{
    const int row = std::clamp(value, 0, 2);
    if (m_selectedSection == row)
        return;
    m_selectedSection = row;
    Q_EMIT selectedSectionChanged();
}

void KvRoutingViewModel::handleEncoderEvent_public(int arg_index, int arg_value)
{
    WvDataManager* data = dataManager();
    KvPortToPort* p2p = data ? data->portToPortObject() : nullptr;
    if (!p2p || m_tabIndex != 4 || arg_index < 0 || arg_index > 7)
        return;
    auto* source = qobject_cast<WvInputSource*>(p2p->sources().value(m_selectedSection * 8 + arg_index));
    auto* values = source ? qobject_cast<WvDataSet*>(source->data()) : nullptr;
    // The analog head amps of the local inputs; a stage-box input's gain is not reached from here yet.
    if (!values || source->routerIn() < 1 || source->routerIn() > 24 || values->value(WvDid::KDID_AnalogGain) == 0)
        return;
    setInputSourceParam(source, WvDid::KDID_PreAmpGain, std::clamp(values->value(WvDid::KDID_PreAmpGain) + arg_value, 12, 66));
}

void KvRoutingViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    // The other tabs' encoders are the routing pages' own; only the port-to-port gains are served here.
    if (m_tabIndex == 4)
        handleEncoderEvent_public(index, fine ? value : 2 * value);
}
