#include "wvcheditbatchpopupviewmodel.h"

void WvChEditBatchPopupViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    setChEditMeterSel(0);
}

void WvChEditBatchPopupViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void WvChEditBatchPopupViewModel::onDeactivated()
{
    m_show8chBlockPopup = false;
    m_show16chBlockPopup = false;
    m_showBatchPopup = false;
}

void WvChEditBatchPopupViewModel::setShow8chBlockPopup(bool show)
{
    setFlag(m_show8chBlockPopup, show, &WvChEditBatchPopupViewModel::show8chBlockPopupChanged);
}

void WvChEditBatchPopupViewModel::setShow16chBlockPopup(bool show)
{
    setFlag(m_show16chBlockPopup, show, &WvChEditBatchPopupViewModel::show16chBlockPopupChanged);
}

void WvChEditBatchPopupViewModel::setShowBatchPopup(bool show)
{
    setFlag(m_showBatchPopup, show, &WvChEditBatchPopupViewModel::showBatchPopupChanged);
}
