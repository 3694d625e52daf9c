#pragma once

#include "view/wvviewmodelbase.h"

// View model of the dynamics-2 tab (compressor or ducker with a key-in
// filter) of a CH, MIX or MAIN channel, one object per screen.
class WvChEditCompViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool keyInFilterSelected READ keyInFilterSelected WRITE setKeyInFilterSelected NOTIFY
                   keyInFilterSelectedChanged)
    Q_PROPERTY(bool qFilterVisible READ qFilterVisible WRITE setQFilterVisible NOTIFY qFilterVisibleChanged)
    Q_PROPERTY(bool outputGainVisible READ outputGainVisible WRITE setOutputGainVisible NOTIFY
                   outputGainVisibleChanged)
    Q_PROPERTY(int selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
public:
    WvChEditCompViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvChEditCompViewModel() override;

    int dynType() const { return m_dynType; }
    bool keyInFilterSelected() const { return m_keyInFilterSelected; }
    void setKeyInFilterSelected(bool selected);
    bool qFilterVisible() const { return m_qFilterVisible; }
    void setQFilterVisible(bool visible);
    bool outputGainVisible() const { return m_outputGainVisible; }
    void setOutputGainVisible(bool visible);
    int selectedSection() const { return m_selectedSection; }
    void setSelectedSection(int section);

    void setChannelId(int chid) override;
    void onActivated() override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    bool isSupportedChannelType(int channelType) override;
    void refreshLedEncoder() override;

    // Screen.
    Q_INVOKABLE void setDyn2Sw(bool sw);
    Q_INVOKABLE void setDyn2Type(int type);
    Q_INVOKABLE void onDynTypeChanged(int dynType);
    Q_INVOKABLE void setKeyInFilterType(int type);
    Q_INVOKABLE void setKeyInFilterSw(bool sw);
    Q_INVOKABLE void setAutoMakeup(bool sw);
    Q_INVOKABLE int changeThreshold(int type, int delta);
    Q_INVOKABLE int changeCompGain(int delta);
    Q_INVOKABLE int changeDuckerAttenuation(int step);
    Q_INVOKABLE int changeCompRatio(int delta);

    // Parameter-entry panel.
    Q_INVOKABLE void setFilterFreq_public(int arg_value);
    Q_INVOKABLE void setFilterQ_public(int arg_value);
    Q_INVOKABLE void setCompEncoderEvent_public(int index, int value);
    Q_INVOKABLE void setDuckerEncoderEvent_public(int index, int value);

Q_SIGNALS:
    void keyInFilterSelectedChanged(bool selected);
    void qFilterVisibleChanged(bool visible);
    void outputGainVisibleChanged(bool visible);
    void selectedSectionChanged(int section);

private:
    bool readDynType();
    void updateLedEncoder(bool force);
    void setFlag(bool& flag, bool value);

    int m_dynType = 0;
    bool m_keyInFilterSelected = false;
    bool m_qFilterVisible = false;
    bool m_outputGainVisible = false;
    // The screen frames the processor parameters until it is touched.
    int m_selectedSection = 1;
    int m_selectedSectionMax = 2;
};
