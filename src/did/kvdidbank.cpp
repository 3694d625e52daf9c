#include "kvdidbank.h"

KvDidBank* g_didbank = nullptr;

KvDidBank::KvDidBank(QObject* parent)
    : QObject(parent)
{
}

KvDidBank::~KvDidBank()
{
    if (g_didbank == this)
        g_didbank = nullptr;
}

void KvDidBank::setNScreens(int nScreens)
{
    m_nScreens = nScreens;
}
