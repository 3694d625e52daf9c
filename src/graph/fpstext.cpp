#include "fpstext.h"

#include <QDateTime>
#include <QDebug>
#include <QPainter>

namespace {
constexpr int kHistory = 100;

struct History {
    QList<int> values;
    int next = 0;
};

History& history()
{
    static History shared;
    return shared;
}
} // namespace

FPSText::FPSText(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    History& h = history();
    while (h.values.size() < kHistory)
        h.values.append(0);
}

FPSText::~FPSText() = default;

void FPSText::paint(QPainter* painter)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_paintTimes.append(now);
    while (!m_paintTimes.isEmpty() && m_paintTimes.first() < now - 1000)
        m_paintTimes.removeFirst();
    m_fps = int(m_paintTimes.size()) - 1;

    History& h = history();
    h.values[h.next++] = m_fps;
    if (h.next == kHistory) {
        qDebug() << "FPS" << h.values;
        h.next = 0;
    }
    emit fpsChanged(m_fps);

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::transparent);
    painter->drawRoundedRect(QRect(0, 0, int(width()), int(height())), 0, 0);
    // Paint again on the next frame so that the count follows the frame rate.
    update();
}
