#include "wvdcamutegrpsetupviewmodel.h"

#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

WvDcaMuteGrpSetupViewModel::WvDcaMuteGrpSetupViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KDcaMuteGrpSetupView, dataManager, parent)
{
}

WvDcaMuteGrpSetupViewModel::~WvDcaMuteGrpSetupViewModel() = default;

void WvDcaMuteGrpSetupViewModel::markDca(int dca)
{
    WvDataManager* manager = dataManager();
    if (!manager)
        return;
    manager->setSelectedDcaIndex(screenId(), dca);
    manager->updateSelectKeyLeds();
}

void WvDcaMuteGrpSetupViewModel::setPageTabIndex(int index)
{
    if (index < 0 || index > 2 || index == m_pageTabIndex)
        return;
    m_pageTabIndex = index;
    Q_EMIT pageTabIndexChanged(index);
    markDca(index == 0 ? m_dcaMuteGroupSelectTabIndex.at(0) : -1);
}

void WvDcaMuteGrpSetupViewModel::setDcaMuteGroupSelectTabIndex(int index, int value)
{
    if (index < 0 || index > 1 || value < 0 || value > 7 || m_dcaMuteGroupSelectTabIndex.at(index) == value)
        return;
    m_dcaMuteGroupSelectTabIndex[index] = value;
    Q_EMIT dcaMuteGroupSelectTabIndexChanged(m_dcaMuteGroupSelectTabIndex);
    if (m_pageTabIndex == 0)
        markDca(value);
}

void WvDcaMuteGrpSetupViewModel::onActivated()
{
    setLedEncoderBlock(QList<QPair<int, int>>(8, qMakePair(0, 0)), false);
    if (m_pageTabIndex == 0)
        markDca(m_dcaMuteGroupSelectTabIndex.at(0));
}

void WvDcaMuteGrpSetupViewModel::onDeactivated()
{
    markDca(-1);
}

void WvDcaMuteGrpSetupViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() != 1 && param.size() != 2)
        return;
    setPageTabIndex(param.at(0).toInt());
    if (param.size() == 2)
        setDcaMuteGroupSelectTabIndex(param.at(0).toInt(), param.at(1).toInt());
}
