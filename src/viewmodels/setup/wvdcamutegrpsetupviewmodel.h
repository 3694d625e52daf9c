#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KDcaMuteGrpSetupView page, one object per screen. While
// the DCA tab shows, the select key of the DCA being edited is lit.
class WvDcaMuteGrpSetupViewModel : public WvViewModelBase
{
    Q_OBJECT
    // 0 DCA assignment, 1 mute group assignment, 2 mute group masters.
    Q_PROPERTY(int pageTabIndex READ pageTabIndex WRITE setPageTabIndex NOTIFY pageTabIndexChanged)
    // Entry 0: the DCA the DCA tab shows; entry 1: the mute group of the mute group tab (0-7).
    Q_PROPERTY(QList<int> dcaMuteGroupSelectTabIndex READ dcaMuteGroupSelectTabIndex NOTIFY
                   dcaMuteGroupSelectTabIndexChanged)
public:
    WvDcaMuteGrpSetupViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvDcaMuteGrpSetupViewModel() override;

    int pageTabIndex() const { return m_pageTabIndex; }
    void setPageTabIndex(int index);
    QList<int> dcaMuteGroupSelectTabIndex() const { return m_dcaMuteGroupSelectTabIndex; }
    Q_INVOKABLE void setDcaMuteGroupSelectTabIndex(int index, int value);

    void onActivated() override;
    void onDeactivated() override;
    // (tab) or (tab, DCA or mute group): the home screen's DCA strip opens the page with (0, DCA).
    void applyViewParams(QList<QVariant> param) override;

Q_SIGNALS:
    void pageTabIndexChanged(int index);
    void dcaMuteGroupSelectTabIndexChanged(QList<int> index);

private:
    // Marks the DCA (or -1) whose select key this screen lights.
    void markDca(int dca);
    int m_pageTabIndex = 0;
    QList<int> m_dcaMuteGroupSelectTabIndex{0, 0};
};
