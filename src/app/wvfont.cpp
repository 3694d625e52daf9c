#include "wvfont.h"

WvFont::WvFont(QObject* parent)
    : QObject(parent)
{
}

WvFont::~WvFont() = default;
