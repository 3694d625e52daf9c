#include "wvlibraryeq.h"

WvLibraryEq::WvLibraryEq(WvDataManager* manager, QObject* parent)
    : WvLibraryCommon(0, manager, parent)
{
    setFileKind(3);
}

WvLibraryEq::~WvLibraryEq() = default;
