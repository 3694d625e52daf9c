#include "wvuserdefinedcontrolsviewmodel.h"

#include <iterator>

#include "view/wvviewmanager.h"

WvUserDefinedControlsViewModel::WvUserDefinedControlsViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KUserDefinedControlsView, dataManager, parent)
{
}

WvUserDefinedControlsViewModel::~WvUserDefinedControlsViewModel() = default;

void WvUserDefinedControlsViewModel::setFaderPos(int faderPos)
{
    if (m_faderPos == faderPos)
        return;
    m_faderPos = faderPos;
    Q_EMIT faderPosChanged();
}

namespace {
constexpr int kConsoleKeyCodes[] = {0, 4, 17, 13, 15, 18, 22, 10, 19, 16, 20, 3,
                                    26, 6, 12, 24, 14, 11, 2, 25, 1, 5, 21, 23};
constexpr int kConsoleGpioOutCodes[] = {0, 1, 2, 3, 10, 11, 7, 8, 6, 4, 9, 5, 12};
} // namespace

int WvUserDefinedControlsViewModel::consoleKeyFunction(int func)
{
    return (func >= 0 && func < int(std::size(kConsoleKeyCodes))) ? kConsoleKeyCodes[func] : 0;
}

int WvUserDefinedControlsViewModel::consoleGpioOutFunction(int func)
{
    return (func >= 0 && func < int(std::size(kConsoleGpioOutCodes))) ? kConsoleGpioOutCodes[func] : 0;
}
