#pragma once

#include <QList>
#include <QObject>

class WvInputSource;

// Talkback setup of the console.
class WvTalkBackSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* inputSrc READ inputSrcObject NOTIFY inputSrcChanged)
    Q_PROPERTY(QObject* tb2InputSrc READ tb2InputSrcObject NOTIFY tb2InputSrcChanged)
    Q_PROPERTY(bool sw READ sw WRITE setSw NOTIFY swChanged)
    Q_PROPERTY(bool phantom READ phantom WRITE setPhantom NOTIFY phantomChanged)
    Q_PROPERTY(int digitalTrim READ digitalTrim WRITE setDigitalTrim NOTIFY digitalTrimChanged)
    Q_PROPERTY(int digitalTrim_RTB READ digitalTrim_RTB WRITE setDigitalTrim_RTB NOTIFY digitalTrim_RTBChanged)
    Q_PROPERTY(int dimmerLevel_mon1 READ dimmerLevel_mon1 WRITE setDimmerLevel_mon1 NOTIFY dimmerLevel_mon1Changed)
    Q_PROPERTY(int dimmerLevel_mon2 READ dimmerLevel_mon2 WRITE setDimmerLevel_mon2 NOTIFY dimmerLevel_mon2Changed)
    Q_PROPERTY(int dimmerLevel_tgt READ dimmerLevel_tgt WRITE setDimmerLevel_tgt NOTIFY dimmerLevel_tgtChanged)
    Q_PROPERTY(int volumeExt1 READ volumeExt1 WRITE setVolumeExt1 NOTIFY volumeExt1Changed)
    Q_PROPERTY(int volumeExt2 READ volumeExt2 WRITE setVolumeExt2 NOTIFY volumeExt2Changed)
    Q_PROPERTY(int tbLocation READ tbLocation WRITE setTbLocation NOTIFY tbLocationChanged)
    Q_PROPERTY(int rtbLocation READ rtbLocation WRITE setRtbLocation NOTIFY rtbLocationChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool mon1 READ mon1 WRITE setMon1 NOTIFY mon1Changed)
    Q_PROPERTY(bool mon2 READ mon2 WRITE setMon2 NOTIFY mon2Changed)
    Q_PROPERTY(bool ext1 READ ext1 WRITE setExt1 NOTIFY ext1Changed)
    Q_PROPERTY(bool ext2 READ ext2 WRITE setExt2 NOTIFY ext2Changed)
    Q_PROPERTY(bool rtbSelected READ rtbSelected WRITE setRtbSelected NOTIFY rtbSelectedChanged)
    Q_PROPERTY(bool rtbMon1 READ rtbMon1 WRITE setRtbMon1 NOTIFY rtbMon1Changed)
    Q_PROPERTY(bool rtbMon2 READ rtbMon2 WRITE setRtbMon2 NOTIFY rtbMon2Changed)
    Q_PROPERTY(bool rtbExt READ rtbExt WRITE setRtbExt NOTIFY rtbExtChanged)
    Q_PROPERTY(bool rtbSolo READ rtbSolo WRITE setRtbSolo NOTIFY rtbSoloChanged)
    Q_PROPERTY(bool selMon1 READ selMon1 WRITE setSelMon1 NOTIFY selMon1Changed)
    Q_PROPERTY(bool selMon2 READ selMon2 WRITE setSelMon2 NOTIFY selMon2Changed)
    Q_PROPERTY(bool selExt1 READ selExt1 WRITE setSelExt1 NOTIFY selExt1Changed)
    Q_PROPERTY(bool selExt2 READ selExt2 WRITE setSelExt2 NOTIFY selExt2Changed)
    Q_PROPERTY(bool selRtbMon1 READ selRtbMon1 WRITE setSelRtbMon1 NOTIFY selRtbMon1Changed)
    Q_PROPERTY(bool selRtbMon2 READ selRtbMon2 WRITE setSelRtbMon2 NOTIFY selRtbMon2Changed)
    Q_PROPERTY(bool selRtbExt READ selRtbExt WRITE setSelRtbExt NOTIFY selRtbExtChanged)
    Q_PROPERTY(bool selRtbSolo READ selRtbSolo WRITE setSelRtbSolo NOTIFY selRtbSoloChanged)
    Q_PROPERTY(bool tbSelected READ tbSelected WRITE setTbSelected NOTIFY tbSelectedChanged)
    Q_PROPERTY(bool tbMon1 READ tbMon1 WRITE setTbMon1 NOTIFY tbMon1Changed)
    Q_PROPERTY(bool tbMon2 READ tbMon2 WRITE setTbMon2 NOTIFY tbMon2Changed)
    Q_PROPERTY(bool tbExt1 READ tbExt1 WRITE setTbExt1 NOTIFY tbExt1Changed)
    Q_PROPERTY(bool tbExt2 READ tbExt2 WRITE setTbExt2 NOTIFY tbExt2Changed)
    Q_PROPERTY(int dimStatus_mon1 READ dimStatus_mon1 WRITE setDimStatus_mon1 NOTIFY dimStatus_mon1Changed)
    Q_PROPERTY(int dimStatus_mon2 READ dimStatus_mon2 WRITE setDimStatus_mon2 NOTIFY dimStatus_mon2Changed)
    Q_PROPERTY(bool dimStatus_target READ dimStatus_target WRITE setDimStatus_target NOTIFY dimStatus_targetChanged)
    Q_PROPERTY(QList<bool> assign READ assign NOTIFY assignChanged)
    Q_PROPERTY(QList<bool> selAssign READ selAssign NOTIFY selAssignChanged)
    Q_PROPERTY(QList<bool> tbAssign READ tbAssign NOTIFY tbAssignChanged)
    Q_PROPERTY(QList<bool> dimmerSw READ dimmerSw NOTIFY dimmerSwChanged)
public:
    explicit WvTalkBackSetting(QObject* parent = nullptr);
    ~WvTalkBackSetting() override;

    WvInputSource* inputSrc() const { return m_inputSrc; }
    void setInputSrc(WvInputSource* source);
    WvInputSource* tb2InputSrc() const { return m_tb2InputSrc; }
    void setTb2InputSrc(WvInputSource* source);
    bool sw() const { return m_sw; }
    void setSw(bool on);

    bool phantom() const { return m_phantom; }
    void setPhantom(bool value);
    int digitalTrim() const { return m_digitalTrim; }
    void setDigitalTrim(int value);
    int digitalTrim_RTB() const { return m_digitalTrim_RTB; }
    void setDigitalTrim_RTB(int value);
    int dimmerLevel_mon1() const { return m_dimmerLevel_mon1; }
    void setDimmerLevel_mon1(int value);
    int dimmerLevel_mon2() const { return m_dimmerLevel_mon2; }
    void setDimmerLevel_mon2(int value);
    int dimmerLevel_tgt() const { return m_dimmerLevel_tgt; }
    void setDimmerLevel_tgt(int value);
    int volumeExt1() const { return m_volumeExt1; }
    void setVolumeExt1(int value);
    int volumeExt2() const { return m_volumeExt2; }
    void setVolumeExt2(int value);
    int tbLocation() const { return m_tbLocation; }
    void setTbLocation(int value);
    int rtbLocation() const { return m_rtbLocation; }
    void setRtbLocation(int value);
    bool selected() const { return m_selected; }
    void setSelected(bool value);
    bool mon1() const { return m_mon1; }
    void setMon1(bool value);
    bool mon2() const { return m_mon2; }
    void setMon2(bool value);
    bool ext1() const { return m_ext1; }
    void setExt1(bool value);
    bool ext2() const { return m_ext2; }
    void setExt2(bool value);
    bool rtbSelected() const { return m_rtbSelected; }
    void setRtbSelected(bool value);
    bool rtbMon1() const { return m_rtbMon1; }
    void setRtbMon1(bool value);
    bool rtbMon2() const { return m_rtbMon2; }
    void setRtbMon2(bool value);
    bool rtbExt() const { return m_rtbExt; }
    void setRtbExt(bool value);
    bool rtbSolo() const { return m_rtbSolo; }
    void setRtbSolo(bool value);
    bool selMon1() const { return m_selMon1; }
    void setSelMon1(bool value);
    bool selMon2() const { return m_selMon2; }
    void setSelMon2(bool value);
    bool selExt1() const { return m_selExt1; }
    void setSelExt1(bool value);
    bool selExt2() const { return m_selExt2; }
    void setSelExt2(bool value);
    bool selRtbMon1() const { return m_selRtbMon1; }
    void setSelRtbMon1(bool value);
    bool selRtbMon2() const { return m_selRtbMon2; }
    void setSelRtbMon2(bool value);
    bool selRtbExt() const { return m_selRtbExt; }
    void setSelRtbExt(bool value);
    bool selRtbSolo() const { return m_selRtbSolo; }
    void setSelRtbSolo(bool value);
    bool tbSelected() const { return m_tbSelected; }
    void setTbSelected(bool value);
    bool tbMon1() const { return m_tbMon1; }
    void setTbMon1(bool value);
    bool tbMon2() const { return m_tbMon2; }
    void setTbMon2(bool value);
    bool tbExt1() const { return m_tbExt1; }
    void setTbExt1(bool value);
    bool tbExt2() const { return m_tbExt2; }
    void setTbExt2(bool value);
    int dimStatus_mon1() const { return m_dimStatus_mon1; }
    void setDimStatus_mon1(int value);
    int dimStatus_mon2() const { return m_dimStatus_mon2; }
    void setDimStatus_mon2(int value);
    bool dimStatus_target() const { return m_dimStatus_target; }
    void setDimStatus_target(bool value);

    QList<bool> assign() const { return m_assign; }
    // Element 0-22; others are refused (-1).
    int setAssignAt(int index, bool value);
    QList<bool> selAssign() const { return m_selAssign; }
    // Element 0-22; others are refused (-1).
    int setSelAssignAt(int index, bool value);
    QList<bool> tbAssign() const { return m_tbAssign; }
    // Element 0-22; others are refused (-1).
    int setTbAssignAt(int index, bool value);
    QList<bool> dimmerSw() const { return m_dimmerSw; }
    // Element 0-22; others are refused (-1).
    int setDimmerSwAt(int index, bool value);

Q_SIGNALS:
    void assignChanged();
    void selAssignChanged();
    void tbAssignChanged();
    void dimmerSwChanged();
    void phantomChanged();
    void digitalTrimChanged();
    void digitalTrim_RTBChanged();
    void dimmerLevel_mon1Changed();
    void dimmerLevel_mon2Changed();
    void dimmerLevel_tgtChanged();
    void volumeExt1Changed();
    void volumeExt2Changed();
    void tbLocationChanged(int tbLocation);
    void rtbLocationChanged(int rtbLocation);
    void selectedChanged();
    void mon1Changed();
    void mon2Changed();
    void ext1Changed();
    void ext2Changed();
    void rtbSelectedChanged();
    void rtbMon1Changed();
    void rtbMon2Changed();
    void rtbExtChanged();
    void rtbSoloChanged();
    void selMon1Changed();
    void selMon2Changed();
    void selExt1Changed();
    void selExt2Changed();
    void selRtbMon1Changed();
    void selRtbMon2Changed();
    void selRtbExtChanged();
    void selRtbSoloChanged();
    void tbSelectedChanged();
    void tbMon1Changed();
    void tbMon2Changed();
    void tbExt1Changed();
    void tbExt2Changed();
    void dimStatus_mon1Changed();
    void dimStatus_mon2Changed();
    void dimStatus_targetChanged();
    void inputSrcChanged();
    void tb2InputSrcChanged();
    void swChanged(bool sw);

private:
    QObject* inputSrcObject() const;
    QObject* tb2InputSrcObject() const;

    WvInputSource* m_inputSrc = nullptr;
    WvInputSource* m_tb2InputSrc = nullptr;
    bool m_sw = false;
    bool m_phantom = false;
    int m_digitalTrim = 0;
    int m_digitalTrim_RTB = 0;
    int m_dimmerLevel_mon1 = 0;
    int m_dimmerLevel_mon2 = 0;
    int m_dimmerLevel_tgt = 0;
    int m_volumeExt1 = 0;
    int m_volumeExt2 = 0;
    int m_tbLocation = 0;
    int m_rtbLocation = 0;
    bool m_selected = false;
    bool m_mon1 = false;
    bool m_mon2 = false;
    bool m_ext1 = false;
    bool m_ext2 = false;
    bool m_rtbSelected = false;
    bool m_rtbMon1 = false;
    bool m_rtbMon2 = false;
    bool m_rtbExt = false;
    bool m_rtbSolo = false;
    bool m_selMon1 = false;
    bool m_selMon2 = false;
    bool m_selExt1 = false;
    bool m_selExt2 = false;
    bool m_selRtbMon1 = false;
    bool m_selRtbMon2 = false;
    bool m_selRtbExt = false;
    bool m_selRtbSolo = false;
    bool m_tbSelected = false;
    bool m_tbMon1 = false;
    bool m_tbMon2 = false;
    bool m_tbExt1 = false;
    bool m_tbExt2 = false;
    int m_dimStatus_mon1 = 0;
    int m_dimStatus_mon2 = 0;
    bool m_dimStatus_target = false;
    QList<bool> m_assign = QList<bool>(23, false);
    QList<bool> m_selAssign = QList<bool>(23, false);
    QList<bool> m_tbAssign = QList<bool>(23, false);
    QList<bool> m_dimmerSw = QList<bool>(23, false);
};
