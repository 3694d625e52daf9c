#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KUserDefinedControlsView page, one object per screen.
class WvUserDefinedControlsViewModel : public WvViewModelBase
{
    Q_OBJECT
    // The fader start level being edited (fader position 0-1023).
    Q_PROPERTY(int faderPos READ faderPos WRITE setFaderPos NOTIFY faderPosChanged)
public:
    WvUserDefinedControlsViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvUserDefinedControlsViewModel() override;

    // The console's code of a user-key, foot-switch or GPIO-input function; 0 for unknown.
    static int consoleKeyFunction(int func);
    // The console's code of a GPIO-output function; 0 for unknown.
    static int consoleGpioOutFunction(int func);

    int faderPos() const { return m_faderPos; }
    void setFaderPos(int faderPos);

Q_SIGNALS:
    void faderPosChanged();

private:
    int m_faderPos = 0;
};
