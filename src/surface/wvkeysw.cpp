#include "wvkeysw.h"

WvKeySW::WvKeySW(QObject* parent)
    : QObject(parent)
{
}
