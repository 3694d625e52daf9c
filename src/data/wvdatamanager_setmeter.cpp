// setData: metering points, peak hold, meter headroom (0xF000-0xF011).
#include "wvdatamanager.h"

#include "data/didreadings.h"
#include "recorder/kvmultitrackrecorder.h"
#include "surface/wvmetermanager.h"

namespace {
constexpr quint16 kMeteringPointChInp = 0xF000;
constexpr quint16 kMeteringPointStIn = 0xF001;
constexpr quint16 kMeteringPointFxRtn = 0xF002;
constexpr quint16 kMeteringPointMixAux = 0xF003;
constexpr quint16 kMeteringPointMixGroup = 0xF004;
constexpr quint16 kMeteringPointChInpBackup = 0xF005;
constexpr quint16 kPeakHoldTime = 0xF010;
constexpr quint16 kMeterHeadroom = 0xF011;

// Headroom level in dB -> meterHeadroom; -128 is "no headroom".
int headroomFromLevel(int level)
{
    switch (level) {
    case -9: return 0;
    case -14: return 1;
    case -16: return 2;
    case -18: return 3;
    case -20: return 4;
    case -128: return 5;
    default: return -1;
    }
}
} // namespace

bool WvDataManager::setDataMeter(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(data)
    switch (exdid.did) {
    case kMeteringPointChInp:
        setMeterPointCh(value);
        return true;
    case kMeteringPointStIn:
        setMeterPointSt(value);
        return true;
    case kMeteringPointFxRtn:
        setMeterPointFxRtn(value);
        return true;
    case kMeteringPointMixAux:
        setMeterPointMixAux(value);
        return true;
    case kMeteringPointMixGroup:
        setMeterPointMixGroup(value);
        return true;
    case kMeteringPointChInpBackup:
        if (m_multiTrackRecorder)
            m_multiTrackRecorder->restoreMeteringPoint(value);
        return true;
    case kPeakHoldTime:
        if (m_meterManager)
            m_meterManager->setPeakHoldTime(DidReading::asByte(value));
        return true;
    case kMeterHeadroom: {
        // The level is a signed byte; a one-byte record may arrive unsigned.
        const int level = (value >= 128 && value <= 255) ? int(qint8(value)) : value;
        const int headroom = headroomFromLevel(level);
        if (headroom >= 0)
            setMeterHeadroom(char(headroom));
        return true;
    }
    default:
        return false;
    }
}
