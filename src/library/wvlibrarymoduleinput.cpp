#include "wvlibrarymoduleinput.h"

WvLibraryModuleInput::WvLibraryModuleInput(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
    setFileKind(7);
}

WvLibraryModuleInput::~WvLibraryModuleInput() = default;
