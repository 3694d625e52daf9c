#pragma once

#include <QList>

#include "view/wvviewmodelbase.h"

// View model of the KKvCustomLayerView page, one object per screen. Edits a
// working copy of one custom layer and the master strip; only save sends.
class KvCustomLayerViewModel : public WvViewModelBase
{
    Q_OBJECT
    // -1 the overview of all layers, 0-7 one layer.
    Q_PROPERTY(int selectedCustomLayer READ selectedCustomLayer WRITE setSelectedCustomLayer NOTIFY
                   selectedCustomLayerChanged)
    // Strip positions in order, 0xFFFF no channel; only the first 24 entries count.
    Q_PROPERTY(QList<int> list READ list NOTIFY listChanged)
    // Channel id of the master strip, as the console's master-fader assignment says.
    Q_PROPERTY(int master READ master WRITE setMaster NOTIFY masterChanged)
    Q_PROPERTY(bool enableClipboard READ enableClipboard NOTIFY enableClipboardChanged)
public:
    static constexpr int kPositions = 24;
    static constexpr int kNoChannel = 0xFFFF;

    KvCustomLayerViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvCustomLayerViewModel() override;

    void setupLedEncoder() override;

    int selectedCustomLayer() const { return m_selectedCustomLayer; }
    void setSelectedCustomLayer(int layer);
    QList<int> list() const { return m_list; }
    int master() const { return m_master; }
    void setMaster(int master);
    bool enableClipboard() const { return !m_clipboard.isEmpty(); }

    Q_INVOKABLE void initCustomLayerAssign();
    Q_INVOKABLE void setCustomLayerAssign(int index, int value);
    Q_INVOKABLE void saveCustomLayerAssign();
    Q_INVOKABLE void copyCustomLayer();
    Q_INVOKABLE void pasteCustomLayer();
    Q_INVOKABLE void clearCustomLayer();
    Q_INVOKABLE void insertBlankCustomLayer(int index, int count);

Q_SIGNALS:
    void selectedCustomLayerChanged(int layer);
    void listChanged();
    void masterChanged(int master);
    void enableClipboardChanged();

private:
    int m_selectedCustomLayer = 0;
    QList<int> m_list = QList<int>(kPositions, kNoChannel);
    int m_master = 1024; // main L/R
    QList<int> m_clipboard;
};
