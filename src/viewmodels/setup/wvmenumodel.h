#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KMenuView page, one object per screen.
class WvMenuModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool saving READ saving WRITE setSaving NOTIFY savingChanged)
public:
    WvMenuModel(WvDataManager* dataManager, QObject* parent);
    ~WvMenuModel() override;

    bool saving() const { return m_saving; }
    void setSaving(bool value);

Q_SIGNALS:
    void savingChanged();

private:
    bool m_saving = false;
};
