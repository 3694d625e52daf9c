#pragma once

#include "view/wvviewmodelbase.h"

// Base of the channel-edit input and output pages: the 8/16-channel block and
// batch popups they both open. A flag change refreshes the encoder LEDs of an
// active page, since the popups change what the encoders do.
class WvChEditBatchPopupViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool show8chBlockPopup READ show8chBlockPopup WRITE setShow8chBlockPopup NOTIFY
                   show8chBlockPopupChanged)
    Q_PROPERTY(bool show16chBlockPopup READ show16chBlockPopup WRITE setShow16chBlockPopup NOTIFY
                   show16chBlockPopupChanged)
    Q_PROPERTY(bool showBatchPopup READ showBatchPopup WRITE setShowBatchPopup NOTIFY showBatchPopupChanged)
public:
    using WvViewModelBase::WvViewModelBase;

    // Both pages meter the first point of a new channel.
    void setChannelId(int chid) override;
    // Closes the popups without notifying.
    void onDeactivated() override;
    void refreshLedEncoder() override;

    bool show8chBlockPopup() const { return m_show8chBlockPopup; }
    void setShow8chBlockPopup(bool show);
    bool show16chBlockPopup() const { return m_show16chBlockPopup; }
    void setShow16chBlockPopup(bool show);
    bool showBatchPopup() const { return m_showBatchPopup; }
    void setShowBatchPopup(bool show);

    virtual int updateLedEncoder(bool force = false) = 0;

Q_SIGNALS:
    void show8chBlockPopupChanged(bool show);
    void show16chBlockPopupChanged(bool show);
    void showBatchPopupChanged(bool show);

protected:
    // Sets a popup or visibility flag of this page or of a derived one.
    template <class Page>
    void setFlag(bool& field, bool value, void (Page::*signal)(bool))
    {
        if (field == value)
            return;
        field = value;
        if (isActive())
            updateLedEncoder(false);
        Q_EMIT(static_cast<Page*>(this)->*signal)(value);
    }

    bool m_show8chBlockPopup = false;
    bool m_show16chBlockPopup = false;
    bool m_showBatchPopup = false;
};
