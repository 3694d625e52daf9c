// Console key codes and the user-key LED mirror.
#include "wvdatamanager.h"

#include <iterator>

#include "app/processobjects.h"
#include "sim/zhardsim.h"

namespace {
// Console user-key function code -> the program's function number.
constexpr int kUserKeyFunctionByCode[] = {0,  20, 18, 11, 1,  21, 13, 0,  0, 0, 7, 17, 14, 3,
                                          16, 4,  9,  2,  5,  8,  10, 22, 6, 23, 15, 19, 12};
// Console GPIO-out function code -> the program's function number.
constexpr int kGpioOutFunctionByCode[] = {0, 1, 2, 3, 9, 11, 8, 6, 7, 10, 4, 5, 12};

template <std::size_t N>
int lookup(const int (&table)[N], int code)
{
    return (code >= 0 && code < int(N)) ? table[code] : 0;
}

constexpr quint32 kLedStatusUserSwDid = 0xE054;
} // namespace

int WvDataManager::keyFuncFromConsoleCode(int code)
{
    return lookup(kUserKeyFunctionByCode, code);
}

int WvDataManager::gpioOutFuncFromConsoleCode(int code)
{
    return lookup(kGpioOutFunctionByCode, code);
}

void WvDataManager::setInternalUserKeyLed(int address, int value)
{
    const int index = address & 0xFFFF;
    if (index >= m_internalUserKeyLeds.size())
        return;
    m_internalUserKeyLeds[index] = value & 0xFF;
    Q_EMIT appInternalUserkeyLedChanged();
    if (g_hardsim)
        g_hardsim->storeUserKeyLed(kLedStatusUserSwDid << 16 | quint32(index), value);
}
