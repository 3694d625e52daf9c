#include "wvlibrarymodulefxrtn.h"

WvLibraryModuleFxRtn::WvLibraryModuleFxRtn(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
}

WvLibraryModuleFxRtn::~WvLibraryModuleFxRtn() = default;
