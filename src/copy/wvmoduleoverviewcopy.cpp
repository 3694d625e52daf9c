#include "wvmoduleoverviewcopy.h"

#include <QDebug>


WvModuleOverviewCopy::WvModuleOverviewCopy(WvDataManager* manager, QObject* parent)
    : WvModuleCopyBase(parent)
    , m_manager(manager)
{
}

WvModuleOverviewCopy::~WvModuleOverviewCopy() = default;

int WvModuleOverviewCopy::family(int chid)
{
    // Channel type in the high byte: 0 CH, 1 ST IN, 2 FX RTN, 3 MIX, 4 MAIN L/R.
    switch (chid >> 8) {
    case 0:
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    default:
        return -1;
    }
}

int WvModuleOverviewCopy::copy(int chid)
{
    if (chid < 0 || family(chid) < 0)
        return -1;
    m_copiedChid = chid;
    setState(KStateCopy);
    return 0;
}

bool WvModuleOverviewCopy::canPaste(int pasteChid) const
{
    return m_copiedChid >= 0 && family(pasteChid) >= 0 && family(pasteChid) == family(m_copiedChid);
}

int WvModuleOverviewCopy::paste(int chid)
{
    qDebug() << "int WvModuleOverviewCopy::paste(int)" << chid << "moving module values is not built; nothing pasted";
    return -1;
}

int WvModuleOverviewCopy::undo(int chid)
{
    qDebug() << "int WvModuleOverviewCopy::undo(int)" << chid << "nothing pasted to undo";
    return -1;
}

int WvModuleOverviewCopy::redo(int chid)
{
    qDebug() << "int WvModuleOverviewCopy::redo(int)" << chid << "nothing undone to redo";
    return -1;
}

int WvModuleOverviewCopy::reset(int)
{
    return 0;
}

int WvModuleOverviewCopy::getState(int state, int chid, int pastedChid) const
{
    if ((state == KStatePaste || state == KStateUndo || state == KStateRedo) && chid != pastedChid)
        return KStateCopy;
    return state;
}
