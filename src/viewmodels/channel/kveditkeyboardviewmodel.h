#pragma once

#include <QString>

#include "view/wvviewmodelbase.h"

// View model of the channel name keyboard: name, colour and icon of the
// channel shown, and stepping through a restricted set of channels.
class KvEditKeyboardViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool colorPalletVisible READ colorPalletVisible WRITE setColorPalletVisible NOTIFY
                   colorPalletVisibleChanged)
    Q_PROPERTY(bool iconPalletVisible READ iconPalletVisible WRITE setIconPalletVisible NOTIFY
                   iconPalletVisibleChanged)
    Q_PROPERTY(int onlyChMix READ onlyChMix WRITE setOnlyChMix NOTIFY onlyChMixChanged)
public:
    // The console's name field: 8 Latin-1 characters, then a NUL.
    static constexpr int kNameLength = 8;

    KvEditKeyboardViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvEditKeyboardViewModel() override;

    bool isSupportedChannelType(int channelType) override;
    void onDeactivated() override;
    void setupLedEncoder() override;
    void applyViewParams(QList<QVariant> param) override;

    // Open part of the keyboard: 0 name keys, 1 colour palette, 2 icon palette.
    // One value shared by the keyboards of all screens; only the instance
    // written to reports a change.
    int tabIndex() const;
    void setTabIndex(int index);
    bool colorPalletVisible() const { return m_colorPalletVisible; }
    void setColorPalletVisible(bool visible);
    bool iconPalletVisible() const { return m_iconPalletVisible; }
    void setIconPalletVisible(bool visible);
    // Channel stepping: 0 none, 1 inputs or mixes, 2 inputs to mixes,
    // 3 inputs to FX returns, 4 mixes to mute groups.
    int onlyChMix() const { return m_onlyChMix; }
    void setOnlyChMix(int mode);

    Q_INVOKABLE void setChName(const QString& str);
    Q_INVOKABLE void setChColor(int colorNo);
    Q_INVOKABLE void setChIcon(int iconNo);
    Q_INVOKABLE int nextChidOnlyChMix(int chid);
    Q_INVOKABLE int prevChidOnlyChMix(int chid);

    // The name as sent: at most 8 characters, never split inside a surrogate pair.
    static QString cutName(const QString& name);
    static QByteArray nameBlock(const QString& name);

Q_SIGNALS:
    void tabIndexChanged(int param);
    void colorPalletVisibleChanged();
    void iconPalletVisibleChanged();
    void onlyChMixChanged();

private:
    int stepBack(int chid);

    bool m_colorPalletVisible = false;
    bool m_iconPalletVisible = false;
    int m_onlyChMix = 0;
};
