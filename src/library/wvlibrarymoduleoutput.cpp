#include "wvlibrarymoduleoutput.h"

WvLibraryModuleOutput::WvLibraryModuleOutput(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
    setFileKind(8);
}

WvLibraryModuleOutput::~WvLibraryModuleOutput() = default;
