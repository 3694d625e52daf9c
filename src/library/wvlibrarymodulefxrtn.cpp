#include "wvlibrarymodulefxrtn.h"

WvLibraryModuleFxRtn::WvLibraryModuleFxRtn(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
    setFileKind(6);
}

WvLibraryModuleFxRtn::~WvLibraryModuleFxRtn() = default;
