#include "wvselected.h"

namespace {
using FlagSignal = void (WvSelected::*)(bool);
#define WV_SELECTED_SIGNAL_PTR(n, N, i) &WvSelected::n##Changed,
const FlagSignal kChangedSignals[WvSelected::kTargets] = {WV_SELECTED_TARGETS(WV_SELECTED_SIGNAL_PTR)};
#undef WV_SELECTED_SIGNAL_PTR
} // namespace

WvSelected::WvSelected(QObject* parent)
    : QObject(parent)
{
}

WvSelected::~WvSelected() = default;

void WvSelected::setSelected(int index, bool selected)
{
    if (index < 0 || index >= kTargets || m_selected[index] == selected)
        return;
    m_selected[index] = selected;
    Q_EMIT(this->*kChangedSignals[index])(selected);
}

bool WvSelected::isSelected(int index) const
{
    return index >= 0 && index < kTargets && m_selected[index];
}
