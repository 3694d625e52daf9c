// The home screen's sends area: the selected section and send, the send
// order and types, the pan-link and stereo-link lists.
#include "wvdatamanager.h"

#include "data/didreadings.h"
#include "app/printsegdebug.h"
#include "model/wvselected.h"

namespace {
constexpr int kSends = 26;
} // namespace

void WvDataManager::setSendsAreaMode(int sendsAreaMode)
{
    if (m_sendsAreaMode != sendsAreaMode) {
        m_sendsAreaMode = sendsAreaMode;
        Q_EMIT sendsAreaModeChanged();
        // The automatic mixer takes the area: nothing stays framed.
        if (sendsAreaMode == 1)
            setSelectedSection(KSelectNone);
    }
    updateUserkeyLedHome4xSend();
}

void WvDataManager::setSelectedSection(WvDataManager::SelectSection section)
{
    const SelectSection old = m_selectedSection;
    if (section == old)
        return;

    switch (old) {
    case KSelectIndicators: setIndicatorSelected(false); break;
    case KSelectSends4X: setSends4xSelected(false); break;
    case KSelectSendsAll: setSendAllSelected(false); break;
    case KSelectPan: setPanSelected(false); break;
    default: break;
    }

    // Moving between the two sends views keeps the selected send.
    const bool leavesSends = (old == KSelectSends4X && section != KSelectSendsAll)
                             || (old == KSelectSendsAll && section != KSelectSends4X);
    if (leavesSends && m_selectedIndexAll != -1) {
        if (m_sendsSelected)
            m_sendsSelected->setSelected(m_selectedIndexAll, false);
        m_selectedIndexAll = -1;
        Q_EMIT selectedIndexAllChanged(-1);
    }

    m_selectedSection = section;

    switch (section) {
    case KSelectIndicators: setIndicatorSelected(true); break;
    case KSelectSends4X: setSends4xSelected(true); break;
    case KSelectSendsAll: setSendAllSelected(true); break;
    case KSelectPan: setPanSelected(true); break;
    default:
        setIndicatorSelected(false);
        setSends4xSelected(false);
        setSendAllSelected(false);
        setPanSelected(false);
        break;
    }
    Q_EMIT selectedSectionChanged(section);
}

void WvDataManager::setSelectedIndexAll(int selectedIndexAll)
{
    if (m_selectedIndexAll == selectedIndexAll)
        return;
    if (m_sendsSelected) {
        m_sendsSelected->setSelected(m_selectedIndexAll, false);
        m_sendsSelected->setSelected(selectedIndexAll, true);
    }
    m_selectedIndexAll = selectedIndexAll;
    Q_EMIT selectedIndexAllChanged(m_selectedIndexAll);
}

WvDid::DID WvDataManager::didSelectedIn4X()
{
    const int position = m_selectedIndexIn4XView;
    if (position < 0 || position >= m_sendsIndexes.size()) {
        printSegDebug(QStringLiteral("WvDid::DID WvDataManager::didSelectedIn4X()"),
                      QStringLiteral("Index invalid"), QString::number(position));
        return WvDid::DID(0xFFFF);
    }
    return WvDid::DID(WvDid::KDID_SendLvl01 + m_sendsIndexes.at(position));
}

void WvDataManager::initSendTypes()
{
    for (int i = 0; i < kSends && i < m_sendType.size(); ++i)
        m_sendType[i] = m_bussFixed.value(i, false) ? KSendsFix : KSendsLevel;
    Q_EMIT sendTypeChanged(m_sendType);
}

int WvDataManager::setPanLink(int index, bool link)
{
    if (!DidReading::indexIn(index, m_panLink.size()))
        return -1;
    m_panLink[index] = link;
    Q_EMIT panLinkChanged(m_panLink);
    return 0;
}

void WvDataManager::setLink(QList<bool> link)
{
    if (m_linkList == link)
        return;
    m_linkList = link;
    // The names of linked mixes follow the pairs.
    setAllChannelNames();
    Q_EMIT linkChanged(m_linkList);
}
