#pragma once

#include "copy/wvmodulecopybase.h"

class WvDataManager;

// Copy and paste of a module's overview (whole signal path) parameters.
// Least form: the copy state, the family check and the per-channel state that
// the module menus show; moving the values themselves is not built yet, so
// paste, undo and redo refuse (-1) and change nothing.
class WvModuleOverviewCopy : public WvModuleCopyBase
{
    Q_OBJECT
public:
    WvModuleOverviewCopy(WvDataManager* manager, QObject* parent);
    ~WvModuleOverviewCopy() override;

    // Position in the data manager's copy list.
    static constexpr Type kType = KTypeOverview;

    Q_INVOKABLE int copy(int chid);
    Q_INVOKABLE int paste(int chid);
    Q_INVOKABLE int undo(int chid);
    Q_INVOKABLE int redo(int chid);
    Q_INVOKABLE int reset(int chid);
    // The copied module and the target are both CH or ST IN, both FX RTN, or both MIX or MAIN L/R.
    Q_INVOKABLE bool canPaste(int pasteChid) const;
    // The state as seen from chid: Paste, Undo and Redo read as Copy on every
    // channel but the one last pasted to.
    Q_INVOKABLE int getState(int state, int chid, int pastedChid) const;

    // Family of a channel id: 0 CH and ST IN, 1 FX RTN, 2 MIX and MAIN L/R, -1 other.
    static int family(int chid);

private:
    WvDataManager* m_manager;
    int m_copiedChid = -1;
};
