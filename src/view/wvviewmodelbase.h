#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QVariant>

#include "surface/wvfaderhandler.h"

class WvDataManager;
class WvInputSource;
class WvViewManager;

// Base of every screen's view model: one object per view type and screen,
// owned by the view manager. Holds the screen's identity and the parameter
// operations that store a module value and write it to the console.
class WvViewModelBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int channelId READ channelId NOTIFY channelIdChanged)
    Q_PROPERTY(int selectedDanteIndex READ selectedDanteIndex WRITE setSelectedDanteIndex NOTIFY
                   selectedDanteIndexChanged)
public:
    // Screens 0-2 of the console and 3 for the view manager's extra Dante device object.
    static constexpr int kScreenSlots = 4;

    WvViewModelBase(int viewType, WvDataManager* dataManager, QObject* parent);
    ~WvViewModelBase() override;

    int viewType() const { return m_viewType; }
    WvDataManager* dataManager() const { return m_dataManager; }
    int channelId() const { return m_channelId; }
    int screenId() const { return m_screenId; }
    void setScreenId(int screenId) { m_screenId = screenId; }
    bool isActive() const { return m_active; }

    int selectedDanteIndex() const;
    void setSelectedDanteIndex(int index);

    // Called by the view manager only.
    void activate();
    void deactivate();

    // Hooks, in this order; the base does nothing unless noted.
    virtual void releaseTemporaryPreampControl();
    virtual void setChannelId(int chid);
    virtual void onActivated();
    virtual void onDeactivated();
    virtual void setupLedEncoder();
    virtual void applyViewParams(QList<QVariant> param);
    virtual void onViewChanging(int nextViewType);
    virtual void handleEncoderEvent(int index, bool pressed, int value);
    virtual void onFaderPosChanged(QList<WvFaderHandler::FaderInfo> list);
    virtual bool isSupportedChannelType(int channelType);
    virtual void refreshLedEncoder();
    virtual int stepParam(int did, int delta, int min, int max);

    Q_INVOKABLE int setModuleDataU8(int chid, int didH, int didL, uchar value);
    Q_INVOKABLE QObject* getModule(int chid);
    Q_INVOKABLE bool linked(int channelId);
    Q_INVOKABLE void setFullscreenMode(bool b);
    Q_INVOKABLE void clearIODeviceSettingViewHistory();
    Q_INVOKABLE void clearMtrChildrenViewHistory();
    Q_INVOKABLE void setPortNameSelect(int value);
    Q_INVOKABLE void setModuleNameSelect(int value);
    Q_INVOKABLE void toggleFxBypassSw();

    // Parameter operations: 0 on success, -1 when the module value cannot be
    // read or the value is refused.
    int stepParamS8(int did, int delta, int min, int max);
    int stepParamU8(int did, int delta, int min, int max);
    int stepChannelParamU8(int did, int delta, int min, int max, int chid);
    int setParam32(int did, int value, int min, int max);
    int setParamValue32(int did, int value, int min, int max);
    int setChannelParam32(int did, int value, int min, int max, int chid);
    int setChannelParamU8(int did, int value, int min, int max, int chid);
    int setParamClampedU8(int did, int value, int min, int max);
    // Clamps value into [min, max] and writes it (unsigned 8-bit) only when it
    // differs from the module's value; -1 when that cannot be read.
    int setParamIfChangedU8(int did, int value, int min, int max);
    int stepChannelLevel(int did, int delta, int min, int max, int chid);
    int stepLevel(int did, int delta, int min, int max);
    int stepLinkedDigitalTrim(int delta, int chid);
    // Writes an input source's parameter when its low byte differs from the stored one.
    int setInputSourceParam(WvInputSource* source, int did, int value);

    // Encoder LEDs of this screen; indexes 0-7.
    int setLedEncoder(int index, int status, int colour, bool force);
    int setLedEncoderBlock(const QList<QPair<int, int>>& leds, bool force);
    // The same from 16 numbers: status0, colour0 ... status7, colour7.
    int setLedEncoderBytes(const QList<int>& statusColour, bool force);

    int setChEditMeterSel(int selection);
    int informGainToAppOrXAGUI(int n, int a, int b, int c, bool flag);

    void lightViewUserKeyLeds();
    void clearViewUserKeyLeds();

    // Level DIDs that stop at 0 dB (816) when a step crosses it.
    static bool hasZeroDbStop(int did);
    static constexpr int kZeroDbLevel = 816;

Q_SIGNALS:
    void channelIdChanged(int chid);
    void selectedDanteIndexChanged(int selectedDanteIndex);

protected:
    WvViewManager* viewManager() const;
    // Screen keys (function 21) of this view: lit when they point at `page` (or at
    // `alsoLitPage` when not -1), dark when they point at another page. Skipped while
    // an image is being applied.
    void updatePageUserKeyLeds(int page, int alsoLitPage = -1);

private:
    enum class Width { S8, U8, S32, U32 };
    int stepValue(int did, int delta, int min, int max, int chid, Width width);
    int setValue(int did, int value, int min, int max, int chid, Width width);
    void write(Width width, quint32 address, int value);
    void setUserKeyLeds(int status);

    int m_viewType;
    WvDataManager* m_dataManager;
    quint16 m_channelId = 0;
    int m_screenId = 0;
    bool m_active = false;
};
