#pragma once

#include <QByteArray>
#include <QList>

#include "library/wvlibraryuserdefcon.h"
#include "view/wvviewmodelbase.h"

// View model of the KUserDefConLibraryView page, one object per screen: the
// entry list, a preview of the selected entry, store, recall and undo/redo.
class KvUserDefConLibraryViewModel : public WvViewModelBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> userKey READ userKey NOTIFY userKeyChanged)
    Q_PROPERTY(QList<QObject*> footSw READ footSw NOTIFY footSwChanged)
    Q_PROPERTY(QList<QObject*> gpioIn READ gpioIn NOTIFY gpioInChanged)
    Q_PROPERTY(QList<QObject*> gpioOut READ gpioOut NOTIFY gpioOutChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool graphVisible READ graphVisible NOTIFY graphVisibleChanged)
public:
    using ControlSet = WvLibraryUserDefCon::ControlSet;

    KvUserDefConLibraryViewModel(WvDataManager* dataManager, QObject* parent);
    ~KvUserDefConLibraryViewModel() override;

    // A library entry received from the console: keys, foot switch and GPIO into the preview.
    void appDisplayLibraryData(const QByteArray& data);

    QList<QObject*> userKey() const;
    QList<QObject*> footSw() const;
    QList<QObject*> gpioIn() const;
    QList<QObject*> gpioOut() const;
    const ControlSet& preview() const { return m_preview; }
    // Version of the entry last previewed from a file; head word of the recall packets.
    int paramSysVersion() const { return m_paramSysVersion; }
    bool graphVisible() const { return m_graphVisible; }

    // The selected entry; offline its file fills the preview, online the console
    // is asked for it. 0 when an entry is shown or asked for, -1 otherwise.
    int selectedIndex() const { return m_selectedIndex; }
    int setSelectedIndex(int index);
    Q_INVOKABLE void recallLibrary();
    // A recall of one part, on both roads; no popup.
    Q_INVOKABLE void recallUserKey();
    Q_INVOKABLE void recallFootSw();
    Q_INVOKABLE void recallGpioIn();
    Q_INVOKABLE void recallGpioOut();
    // True when stored: the name is held by no other entry.
    Q_INVOKABLE bool storeLibrary(const QString& newName);
    // Stores under "UDC_MMddhhmm": "" when stored, else the refused name.
    Q_INVOKABLE QString storeLibrary();
    // Offline the last recall and the state before it swap places.
    Q_INVOKABLE void undo_redo();

    // The store image of a set of controls (also the console's reply layout).
    static QByteArray buildImage(const ControlSet& set, int paramSysVersion);

Q_SIGNALS:
    void userKeyChanged();
    void footSwChanged();
    void gpioInChanged();
    void gpioOutChanged();
    void selectedIndexChanged(int index);
    void graphVisibleChanged();

private:
    enum Part { KUserKeys = 1, KFootSw = 2, KGpioIn = 4, KGpioOut = 8, KGroups = 16, KVersion = 32 };
    WvLibraryUserDefCon* library() const;
    // Online road: the console's library action for the selected entry.
    bool requestOnline(int action, int number, const QString& name);
    static QString entryNumberText(int index);
    void moveListWindow();
    void setGraphVisible(bool visible);
    void loadPreviewFromFile(int index);
    void readImage(const QByteArray& image, int parts);
    // Copies the live controls into `target`; sends nothing.
    void captureLive(ControlSet& target) const;
    // Writes `set` into the live controls and sends the parts' packets.
    void applyUserKeys(const ControlSet& set);
    void applyFootSw(const ControlSet& set);
    void applyGpioIn(const ControlSet& set);
    void applyGpioOut(const ControlSet& set);
    // Undo buffer, flags and the chosen part; `flags` are the parts taking part.
    void recallPart(const QList<bool>& flags, int part);

    ControlSet m_preview;
    int m_paramSysVersion = 0;
    int m_selectedIndex = -1;
    bool m_graphVisible = false;
};
