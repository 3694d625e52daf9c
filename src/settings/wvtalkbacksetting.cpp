#include "wvtalkbacksetting.h"

#include "model/wvinputsource.h"

WvTalkBackSetting::WvTalkBackSetting(QObject* parent)
    : QObject(parent)
{
}

WvTalkBackSetting::~WvTalkBackSetting() = default;

QObject* WvTalkBackSetting::inputSrcObject() const
{
    return m_inputSrc;
}

QObject* WvTalkBackSetting::tb2InputSrcObject() const
{
    return m_tb2InputSrc;
}

void WvTalkBackSetting::setInputSrc(WvInputSource* source)
{
    if (m_inputSrc == source)
        return;
    m_inputSrc = source;
    Q_EMIT inputSrcChanged();
}

void WvTalkBackSetting::setTb2InputSrc(WvInputSource* source)
{
    if (m_tb2InputSrc == source)
        return;
    m_tb2InputSrc = source;
    Q_EMIT tb2InputSrcChanged();
}

void WvTalkBackSetting::setSw(bool on)
{
    if (m_sw == on)
        return;
    m_sw = on;
    Q_EMIT swChanged(on);
}

void WvTalkBackSetting::setPhantom(bool value)
{
    if (m_phantom == value)
        return;
    m_phantom = value;
    Q_EMIT phantomChanged();
}

void WvTalkBackSetting::setDigitalTrim(int value)
{
    if (m_digitalTrim == value)
        return;
    m_digitalTrim = value;
    Q_EMIT digitalTrimChanged();
}

void WvTalkBackSetting::setDigitalTrim_RTB(int value)
{
    if (m_digitalTrim_RTB == value)
        return;
    m_digitalTrim_RTB = value;
    Q_EMIT digitalTrim_RTBChanged();
}

void WvTalkBackSetting::setDimmerLevel_mon1(int value)
{
    if (m_dimmerLevel_mon1 == value)
        return;
    m_dimmerLevel_mon1 = value;
    Q_EMIT dimmerLevel_mon1Changed();
}

void WvTalkBackSetting::setDimmerLevel_mon2(int value)
{
    if (m_dimmerLevel_mon2 == value)
        return;
    m_dimmerLevel_mon2 = value;
    Q_EMIT dimmerLevel_mon2Changed();
}

void WvTalkBackSetting::setDimmerLevel_tgt(int value)
{
    if (m_dimmerLevel_tgt == value)
        return;
    m_dimmerLevel_tgt = value;
    Q_EMIT dimmerLevel_tgtChanged();
}

void WvTalkBackSetting::setVolumeExt1(int value)
{
    if (m_volumeExt1 == value)
        return;
    m_volumeExt1 = value;
    Q_EMIT volumeExt1Changed();
}

void WvTalkBackSetting::setVolumeExt2(int value)
{
    if (m_volumeExt2 == value)
        return;
    m_volumeExt2 = value;
    Q_EMIT volumeExt2Changed();
}

void WvTalkBackSetting::setTbLocation(int value)
{
    if (m_tbLocation == value)
        return;
    m_tbLocation = value;
    Q_EMIT tbLocationChanged(value);
}

void WvTalkBackSetting::setRtbLocation(int value)
{
    if (m_rtbLocation == value)
        return;
    m_rtbLocation = value;
    Q_EMIT rtbLocationChanged(value);
}

void WvTalkBackSetting::setSelected(bool value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    Q_EMIT selectedChanged();
}

void WvTalkBackSetting::setMon1(bool value)
{
    if (m_mon1 == value)
        return;
    m_mon1 = value;
    Q_EMIT mon1Changed();
}

void WvTalkBackSetting::setMon2(bool value)
{
    if (m_mon2 == value)
        return;
    m_mon2 = value;
    Q_EMIT mon2Changed();
}

void WvTalkBackSetting::setExt1(bool value)
{
    if (m_ext1 == value)
        return;
    m_ext1 = value;
    Q_EMIT ext1Changed();
}

void WvTalkBackSetting::setExt2(bool value)
{
    if (m_ext2 == value)
        return;
    m_ext2 = value;
    Q_EMIT ext2Changed();
}

void WvTalkBackSetting::setRtbSelected(bool value)
{
    if (m_rtbSelected == value)
        return;
    m_rtbSelected = value;
    Q_EMIT rtbSelectedChanged();
}

void WvTalkBackSetting::setRtbMon1(bool value)
{
    if (m_rtbMon1 == value)
        return;
    m_rtbMon1 = value;
    Q_EMIT rtbMon1Changed();
}

void WvTalkBackSetting::setRtbMon2(bool value)
{
    if (m_rtbMon2 == value)
        return;
    m_rtbMon2 = value;
    Q_EMIT rtbMon2Changed();
}

void WvTalkBackSetting::setRtbExt(bool value)
{
    if (m_rtbExt == value)
        return;
    m_rtbExt = value;
    Q_EMIT rtbExtChanged();
}

void WvTalkBackSetting::setRtbSolo(bool value)
{
    if (m_rtbSolo == value)
        return;
    m_rtbSolo = value;
    Q_EMIT rtbSoloChanged();
}

void WvTalkBackSetting::setSelMon1(bool value)
{
    if (m_selMon1 == value)
        return;
    m_selMon1 = value;
    Q_EMIT selMon1Changed();
}

void WvTalkBackSetting::setSelMon2(bool value)
{
    if (m_selMon2 == value)
        return;
    m_selMon2 = value;
    Q_EMIT selMon2Changed();
}

void WvTalkBackSetting::setSelExt1(bool value)
{
    if (m_selExt1 == value)
        return;
    m_selExt1 = value;
    Q_EMIT selExt1Changed();
}

void WvTalkBackSetting::setSelExt2(bool value)
{
    if (m_selExt2 == value)
        return;
    m_selExt2 = value;
    Q_EMIT selExt2Changed();
}

void WvTalkBackSetting::setSelRtbMon1(bool value)
{
    if (m_selRtbMon1 == value)
        return;
    m_selRtbMon1 = value;
    Q_EMIT selRtbMon1Changed();
}

void WvTalkBackSetting::setSelRtbMon2(bool value)
{
    if (m_selRtbMon2 == value)
        return;
    m_selRtbMon2 = value;
    Q_EMIT selRtbMon2Changed();
}

void WvTalkBackSetting::setSelRtbExt(bool value)
{
    if (m_selRtbExt == value)
        return;
    m_selRtbExt = value;
    Q_EMIT selRtbExtChanged();
}

void WvTalkBackSetting::setSelRtbSolo(bool value)
{
    if (m_selRtbSolo == value)
        return;
    m_selRtbSolo = value;
    Q_EMIT selRtbSoloChanged();
}

void WvTalkBackSetting::setTbSelected(bool value)
{
    if (m_tbSelected == value)
        return;
    m_tbSelected = value;
    Q_EMIT tbSelectedChanged();
}

void WvTalkBackSetting::setTbMon1(bool value)
{
    if (m_tbMon1 == value)
        return;
    m_tbMon1 = value;
    Q_EMIT tbMon1Changed();
}

void WvTalkBackSetting::setTbMon2(bool value)
{
    if (m_tbMon2 == value)
        return;
    m_tbMon2 = value;
    Q_EMIT tbMon2Changed();
}

void WvTalkBackSetting::setTbExt1(bool value)
{
    if (m_tbExt1 == value)
        return;
    m_tbExt1 = value;
    Q_EMIT tbExt1Changed();
}

void WvTalkBackSetting::setTbExt2(bool value)
{
    if (m_tbExt2 == value)
        return;
    m_tbExt2 = value;
    Q_EMIT tbExt2Changed();
}

void WvTalkBackSetting::setDimStatus_mon1(int value)
{
    if (m_dimStatus_mon1 == value)
        return;
    m_dimStatus_mon1 = value;
    Q_EMIT dimStatus_mon1Changed();
}

void WvTalkBackSetting::setDimStatus_mon2(int value)
{
    if (m_dimStatus_mon2 == value)
        return;
    m_dimStatus_mon2 = value;
    Q_EMIT dimStatus_mon2Changed();
}

void WvTalkBackSetting::setDimStatus_target(bool value)
{
    if (m_dimStatus_target == value)
        return;
    m_dimStatus_target = value;
    Q_EMIT dimStatus_targetChanged();
}

int WvTalkBackSetting::setAssignAt(int index, bool value)
{
    if (index < 0 || index >= m_assign.size())
        return -1;
    if (m_assign.at(index) != value) {
        m_assign[index] = value;
        Q_EMIT assignChanged();
    }
    return 0;
}

int WvTalkBackSetting::setSelAssignAt(int index, bool value)
{
    if (index < 0 || index >= m_selAssign.size())
        return -1;
    if (m_selAssign.at(index) != value) {
        m_selAssign[index] = value;
        Q_EMIT selAssignChanged();
    }
    return 0;
}

int WvTalkBackSetting::setTbAssignAt(int index, bool value)
{
    if (index < 0 || index >= m_tbAssign.size())
        return -1;
    if (m_tbAssign.at(index) != value) {
        m_tbAssign[index] = value;
        Q_EMIT tbAssignChanged();
    }
    return 0;
}

int WvTalkBackSetting::setDimmerSwAt(int index, bool value)
{
    if (index < 0 || index >= m_dimmerSw.size())
        return -1;
    if (m_dimmerSw.at(index) != value) {
        m_dimmerSw[index] = value;
        Q_EMIT dimmerSwChanged();
    }
    setDimStatus_target(m_dimmerSw.contains(true));
    return 0;
}
