// The send/pan entry panel in the running editor (offline 24-fader start, in a
// child process): from a view change to the next frame with the panel, and how
// many of its fields change their text when one send level of the edited
// channel changes (one is expected).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <vector>

#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"

namespace {
void collect(QObject* from, std::vector<QObject*>& out)
{
    for (QObject* child : from->children()) {
        if (child->property("m_position").isValid() && child->property("m_bind_text").isValid())
            out.push_back(child);
        collect(child, out);
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() != from)
                collect(child, out);
        }
    }
}

void measureAll(QQuickWindow* win)
{
    WvViewManager* views = g_dataManager->viewManager();
    std::vector<double> opens;
    for (int i = 0; i < 15; ++i) {
        views->changeView(WvViewManager::KSetupMonitorView, 0, QList<QVariant>{}, true);
        QCoreApplication::processEvents();
        win->grabWindow();
        QElapsedTimer clock;
        clock.start();
        views->changeView(WvViewManager::KEditSendPanView, 0, 0, QList<QVariant>{}, true);
        QCoreApplication::processEvents();
        if (win->findChild<QObject*>(QStringLiteral("ZKbinputChEditSendPan")) && !win->grabWindow().isNull())
            opens.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportPercentiles("screenpanels, send/pan panel from a view change to its next frame", opens, 100);

    // The loader's item: earlier panels may still wait for their deletion.
    QObject* loader = win->findChild<QObject*>(QStringLiteral("kbinput_panel_loader"));
    QObject* panel = loader ? loader->property("item").value<QObject*>() : nullptr;
    std::vector<QObject*> fields;
    if (panel)
        collect(panel, fields);
    int changed = 0;
    // Page 0: MIX 1-8, so MIX 3's level stands at position 2.
    if (QObject* vm = views->getViewModel(WvViewManager::KEditSendPanView, 0))
        vm->setProperty("selectedSection", 0);
    QCoreApplication::processEvents();
    std::vector<QString> before;
    for (QObject* field : fields)
        before.push_back(field->property("m_bind_text").toString());
    // A value from the console: stored in the edited module and announced to the bindings.
    auto* edited = panel ? qobject_cast<WvModule*>(panel->property("module").value<QObject*>()) : nullptr;
    if (edited) {
        edited->setParam(WvDid::KDID_SendLvl03, edited->property("sendLvl03").toInt() == 600 ? 400 : 600);
        edited->announceChange();
    }
    QCoreApplication::processEvents();
    for (size_t i = 0; i < fields.size(); ++i)
        changed += fields[i]->property("m_bind_text").toString() != before[i] ? 1 : 0;
    std::printf("screenpanels, send/pan fields whose text one send change rewrote: %d of %zu (goal 1)\n", changed,
                fields.size());
}

void startChild()
{
    startOfflineMeasure("screenpanels", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
