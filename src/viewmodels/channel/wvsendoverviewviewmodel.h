#pragma once

#include <QList>

#include "view/wvviewmodelbase.h"

// View model of the KSendOverviewView page, one object per screen. Shows one
// bus (MIX 1-22, FX 1-4 or MAIN L/R) and the matrix of channels that feed it;
// sets, copies, pastes, undoes and redoes whole columns of that bus.
class WvSendOverviewViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(int currentCh READ currentCh NOTIFY currentChChanged)
    // 0 none, 1/2 level (input/bus), 3/4 on/off, 5 pre/post (input), 6/7 pan.
    Q_PROPERTY(int tabType READ tabType WRITE setTabType NOTIFY tabTypeChanged)
    // 0-5 input rows or 0-2 bus rows; 6 the bus master fader row.
    Q_PROPERTY(int selectedFrameRow READ selectedFrameRow WRITE setSelectedFrameRow NOTIFY selectedFrameRowChanged)
    Q_PROPERTY(QList<int> selectedRowChidList READ selectedRowChidList WRITE setSelectedRowChidList NOTIFY
                   selectedRowChidListChanged)
    Q_PROPERTY(bool blankView READ blankView WRITE setBlankView NOTIFY blankViewChanged)
public:
    static constexpr int kMix1 = 768;
    static constexpr int kMixes = 22;
    static constexpr int kFxReturn1 = 512;
    static constexpr int kFxBuses = 4;
    static constexpr int kMainLR = 1024;
    static constexpr int kBuses = kMixes + kFxBuses + 1;
    static constexpr int kEmptyCell = 0xFFFF;
    static constexpr int kMasterRow = 6;
    // Column kinds of the copy store.
    enum Kind { KLevelInput, KLevelBus, KPanInput, KPanBus, KSwInput, KSwBus, KPrePost };

    WvSendOverviewViewModel(WvDataManager* dataManager, QObject* parent);
    ~WvSendOverviewViewModel() override;

    void setChannelId(int chid) override;
    void onActivated() override;
    void onDeactivated() override;
    void applyViewParams(QList<QVariant> param) override;
    void handleEncoderEvent(int index, bool fine, int delta) override;
    void refreshLedEncoder() override;

    int currentCh() const { return m_currentCh; }
    int tabType() const { return m_tabType; }
    void setTabType(int type);
    int selectedFrameRow() const { return m_selectedFrameRow; }
    void setSelectedFrameRow(int row);
    QList<int> selectedRowChidList() const { return m_selectedRowChidList; }
    void setSelectedRowChidList(const QList<int>& list);
    bool blankView() const { return m_blankView; }
    void setBlankView(bool blank);

    // Channel id of bus position 0-26, -1 outside.
    static int busAt(int index);

    Q_INVOKABLE int nextChannel();
    Q_INVOKABLE int prevChannel();
    Q_INVOKABLE int currentChIndex() const { return m_busIndex; }

    Q_INVOKABLE int copyLevel(bool input) { return copyColumn(input ? KLevelInput : KLevelBus); }
    Q_INVOKABLE int pasteLevel(bool input) { return pasteColumn(input ? KLevelInput : KLevelBus); }
    Q_INVOKABLE int undoLevel(bool input) { return undoColumn(input ? KLevelInput : KLevelBus, false); }
    Q_INVOKABLE int redoLevel(bool input) { return undoColumn(input ? KLevelInput : KLevelBus, true); }
    Q_INVOKABLE int copyPanBal(bool input) { return copyColumn(input ? KPanInput : KPanBus); }
    Q_INVOKABLE int pastePanBal(bool input) { return pasteColumn(input ? KPanInput : KPanBus); }
    Q_INVOKABLE int undoPanBal(bool input) { return undoColumn(input ? KPanInput : KPanBus, false); }
    Q_INVOKABLE int redoPanBal(bool input) { return undoColumn(input ? KPanInput : KPanBus, true); }
    Q_INVOKABLE int copySendSw(bool input) { return copyColumn(input ? KSwInput : KSwBus); }
    Q_INVOKABLE int pasteSendSw(bool input) { return pasteColumn(input ? KSwInput : KSwBus); }
    Q_INVOKABLE int undoSendSw(bool input) { return undoColumn(input ? KSwInput : KSwBus, false); }
    Q_INVOKABLE int redoSendSw(bool input) { return undoColumn(input ? KSwInput : KSwBus, true); }
    Q_INVOKABLE int copyPrePost() { return copyColumn(KPrePost); }
    Q_INVOKABLE int pastePrePost() { return pasteColumn(KPrePost); }
    Q_INVOKABLE int undoPrePost() { return undoColumn(KPrePost, false); }
    Q_INVOKABLE int redoPrePost() { return undoColumn(KPrePost, true); }

    Q_INVOKABLE int setAllSendLevel(bool input, int level);
    Q_INVOKABLE int setAllSendLevelZeroDb(bool input) { return setAllSendLevel(input, kZeroDbLevel); }
    Q_INVOKABLE int setAllSendLevelInfinityDb(bool input) { return setAllSendLevel(input, 0); }
    Q_INVOKABLE int copyFromFaderlevelToSendlevel(bool input);
    Q_INVOKABLE int setAllSendSw(bool input, bool sw);
    Q_INVOKABLE int copyFromMainLRAssignToSendSw(bool input);
    Q_INVOKABLE int setAllPanMix(bool input, int level);
    Q_INVOKABLE int setAllPanCenter(bool input) { return setAllPanMix(input, 100); }
    Q_INVOKABLE int copyFromMainLRPan(bool input);
    Q_INVOKABLE int setAllPrePost(bool input, bool pre);

    Q_INVOKABLE void requestToUpdateLed() { updateLedEncoder(false); }
    Q_INVOKABLE int setChMutePreSendLink(bool data);
    Q_INVOKABLE int setFaderLevel_public(int arg_value, int chid);
    Q_INVOKABLE int setFaderDID_public(int arg_did, int arg_value, int chid);
    Q_INVOKABLE int setPanDID_public(int arg_did, int arg_value, int chid);
    Q_INVOKABLE int setFxInputFaderLevel_public(int arg_value, int fx_chid);

    // Kind 4 or 5: stores the bus's column and link switch as the undo entry.
    int setSendSwUndoPasteBuffer(bool input, int chid);
    // Sets the bus's channel-mute/pre-send link switch; -1 state does nothing.
    int pasteChMutePreSendLink(int state);
    // Lit user keys follow the shown bus; only screen 0's object touches them.
    void refreshUserKeyLeds();

public Q_SLOTS:
    void onLinkChanged(QList<bool> links);

Q_SIGNALS:
    void currentChChanged(int chid);
    void tabTypeChanged(int type);
    void selectedFrameRowChanged(int row);
    void selectedRowChidListChanged(QList<int> list);
    void blankViewChanged(bool blank);

private:
    enum class Column { Level, Sw, Pre, Pan };
    int selectChannel(int chid);
    void followBusIndex();
    void updateLedEncoder(bool force);
    bool rowEditable(int index) const;
    int levelStepDelta(int did, int step, int chid) const;
    void setUserKeyLeds(int status);
    bool isRightHalf(int busIndex) const;
    // DID of a column for the current bus, 0 when the bus has none.
    int columnDid(Column column) const;
    int linkIndex() const;
    int readLinkState() const;
    QList<int> readColumn(int kind) const;
    int writeColumn(int kind, const QList<int>& values);
    // Writes value(row) to every row; rows whose value is unknown (-1 from value) are left alone.
    template<typename F>
    int fillColumn(const QList<int>& rows, int did, bool wide, int max, bool skipCurrent, F value);
    int copyColumn(int kind);
    int pasteColumn(int kind);
    int undoColumn(int kind, bool redo);

    int m_currentCh = kMix1;
    int m_tabType = 1;
    int m_selectedFrameRow = 0;
    QList<int> m_selectedRowChidList = QList<int>(8, kEmptyCell);
    bool m_blankView = false;
    int m_busIndex = 0;
    int m_lastBus = kMix1;
    int m_mainTab = 3;
    bool m_connected = false;
    bool m_paramsSeen = false;
    QMetaObject::Connection m_linkConnection;
};
