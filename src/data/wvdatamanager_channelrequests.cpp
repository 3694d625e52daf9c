// Fader-position blocks the console's channel rows report.
#include "wvdatamanager.h"

#include <QDebug>
#include <QTimer>

#include "data/didreadings.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "surface/wvfaderhandler.h"

namespace {
constexpr int kFaderBlockEntries = 25;
} // namespace

namespace {
QList<int> faderBlock(const uint8_t* data, int width)
{
    QList<int> positions;
    for (int i = 0; i < kFaderBlockEntries; ++i)
        positions.append(width == 2 ? int(qFromLittleEndian<quint16>(data + 2 * i))
                                    : int(DidReading::leU32(data, 4 * i)));
    return positions;
}
} // namespace

void WvDataManager::applyFaderPosAll(const uint8_t* data)
{
    // A fader the user is moving here wins over the console's echo.
    if (!data || !m_faderHandler || (m_faderModeTimer && m_faderModeTimer->isActive()) || m_heldRemoteUserKey >= 0)
        return;
    m_faderHandler->setPositions(faderBlock(data, 2));
}

void WvDataManager::applyFaderPosAllV2(const uint8_t* data)
{
    if (!data || !m_faderHandler || (m_faderModeTimer && m_faderModeTimer->isActive()) || m_heldRemoteUserKey >= 0)
        return;
    m_faderHandler->setPositions(faderBlock(data, 4));
}
