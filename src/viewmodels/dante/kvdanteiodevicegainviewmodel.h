#pragma once

#include "view/wvviewmodelbase.h"

// View model of the KKvDanteIODeviceGainView page, one object per screen.
class KvDanteIODeviceGainViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(bool selectedCh1_Ch8 READ selectedCh1_Ch8 WRITE setSelectedCh1_Ch8 NOTIFY selectedCh1_Ch8Changed)
public:
    KvDanteIODeviceGainViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvDanteIODeviceGainViewModel() override;

    // Entering a device sub-page keeps the device's temporary preamp control.
    void releaseTemporaryPreampControl() override;

    // Channels 1-8 on show (false: 9-16).
    bool selectedCh1_Ch8() const { return m_selectedCh1_Ch8; }
    void setSelectedCh1_Ch8(bool on);
    // value dB added to the gain of channel index (+8 for channels 9-16) of the device
    // on show, within 12-66, while the console holds its head-amp right.
    Q_INVOKABLE void handleEncoderEvent_public(int index, int value);
    void handleEncoderEvent(int index, bool fine, int value) override;

Q_SIGNALS:
    void selectedCh1_Ch8Changed();

private:
    bool m_selectedCh1_Ch8 = true;
};
