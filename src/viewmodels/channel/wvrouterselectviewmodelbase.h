#pragma once

#include "view/wvviewmodelbase.h"

// Common part of the port selectors (input source, insert return, output
// terminal, direct out, insert send, monitor output port): the tab shown, the
// tab and scroll positions remembered per class across screens, encoder 8
// scrolling the 64-port tabs, and its LED.
class WvRouterSelectViewModelBase : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(int lastTabIndex READ lastTabIndex WRITE setLastTabIndex NOTIFY lastTabIndexChanged)
    Q_PROPERTY(QList<int> positionY READ positionY WRITE setPositionY NOTIFY positionYChanged)
public:
    // One per selector class, shared by the screens.
    struct SharedState {
        int lastTabIndex = 0;
        QList<int> positionY{0, 0, 0, 0, 0, 0};
    };

    // Scroll tabs: firstScrollTab..firstScrollTab + 2.
    WvRouterSelectViewModelBase(int viewType, WvDataManager* dataManager, QObject* parent, SharedState& shared,
                                int firstScrollTab, bool forcedTabLeds = false);
    ~WvRouterSelectViewModelBase() override;

    void handleEncoderEvent(int index, bool fine, int value) override;
    void refreshLedEncoder() override;

    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int tabIndex);
    int lastTabIndex() const { return m_shared.lastTabIndex; }
    void setLastTabIndex(int value);
    QList<int> positionY() const { return m_shared.positionY; }
    void setPositionY(const QList<int>& list);

    bool isScrollTab(int tab) const { return tab >= m_firstScrollTab && tab < m_firstScrollTab + 3; }
    int updateLedEncoder(bool force);

Q_SIGNALS:
    void encoder7Delta(int arg);
    void tabIndexChanged(int param);
    void lastTabIndexChanged(int param);
    void positionYChanged(QList<int> list);

protected:
    // Single assignment of a router output; the router model's result.
    int assignRouter(int routerOut, int routerIn);

private:
    SharedState& m_shared;
    int m_firstScrollTab;
    bool m_forcedTabLeds;
    int m_tabIndex = 0;
};
