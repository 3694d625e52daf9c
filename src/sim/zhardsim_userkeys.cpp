// User-key LEDs and the offline key actions.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "did/didaddress.h"

#include <QDebug>

namespace {
constexpr auto& A = DidAddress::address;
} // namespace

// Keys A-F sit at LEDs 12-17, keys 1-12 at LEDs 0-11, extension keys keep their index.
int ZHardSim::userKeyLedIndex(int key)
{
    if (key >= 0 && key <= 5)
        return key + 12;
    if (key >= 6 && key <= 17)
        return key - 6;
    if (key >= 18 && key <= 81)
        return key;
    return -1;
}

void ZHardSim::storeUserKeyLed(quint32 didAddress, int value)
{
    const quint16 group = quint16(didAddress >> 16);
    const quint16 index = quint16(didAddress);
    if ((group != WvDid::KDID_LEDStatusUserSw && group != WvDid::KDID_LEDColorUserSw) || index > 81
        || !g_didbank)
        return;
    g_didbank->zHash1.insert(didAddress, value, false);
}

namespace {
void setLed(ZHardSim* sim, quint16 group, int key, int value)
{
    const int led = ZHardSim::userKeyLedIndex(key);
    if (led < 0 || !g_didbank)
        return;
    const quint32 did = A(group, quint32(led));
    if (g_didbank->has1(did) && g_didbank->zHash1.value(did) == value)
        return;
    g_didbank->zHash1.insert(did, value, false);
    sim->exwrite_1byte_0x71(did);
}
} // namespace

void ZHardSim::setUserKeyLedStatus(int key, int status)
{
    setLed(this, WvDid::KDID_LEDStatusUserSw, key, status);
}

void ZHardSim::setUserKeyLedColor(int key, int colour)
{
    setLed(this, WvDid::KDID_LEDColorUserSw, key, colour);
}

void ZHardSim::updateUserKeyLed(int, const ZKeyFuncRecord&)
{
}

void ZHardSim::refreshUserKeyLeds()
{
}

void ZHardSim::if_clear_status_color_userKey(int, const ZKeyFuncRecord&)
{
}

void ZHardSim::offline_userkey_action(quint32, quint32, quint32, quint32)
{
}

void ZHardSim::slot_afvOfflineTriggerChanged(int i)
{
    qDebug() << "void ZHardSim::slot_afvOfflineTriggerChanged(int)" << i;
}
