#pragma once

#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVariant>

// Stands in for the console screen's main view: records every call by name.
class RecordingHost : public QObject
{
    Q_OBJECT
public:
    QList<QPair<QString, QVariantList>> calls;

    QStringList names() const
    {
        QStringList out;
        for (const auto& c : calls)
            out.append(c.first);
        return out;
    }
    int count(const QString& name) const { return int(names().count(name)); }
    QVariantList last(const QString& name) const
    {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
            if (it->first == name)
                return it->second;
        }
        return {};
    }

    Q_INVOKABLE void resetHome() { calls.append({QStringLiteral("resetHome"), {}}); }
    Q_INVOKABLE void showMenu() { calls.append({QStringLiteral("showMenu"), {}}); }
    Q_INVOKABLE void showSendsOnFader() { calls.append({QStringLiteral("showSendsOnFader"), {}}); }
    Q_INVOKABLE void changePreviousView(QVariant a) { calls.append({QStringLiteral("changePreviousView"), {a}}); }
    Q_INVOKABLE void showMenuChildWithTargetScreen(QVariant a, QVariant b, QVariant c, QVariant d)
    {
        calls.append({QStringLiteral("showMenuChildWithTargetScreen"), {a, b, c, d}});
    }
    Q_INVOKABLE void pageChangeWithParam(QVariant a, QVariant b, QVariant c, QVariant d)
    {
        calls.append({QStringLiteral("pageChangeWithParam"), {a, b, c, d}});
    }
    Q_INVOKABLE void pageChangeWithChParam(QVariant a, QVariant b, QVariant c, QVariant d, QVariant e)
    {
        calls.append({QStringLiteral("pageChangeWithChParam"), {a, b, c, d, e}});
    }
    Q_INVOKABLE void pageChangeWithChModuleIndexParam(QVariant a, QVariant b, QVariant c, QVariant d, QVariant e,
                                                      QVariant f, QVariant g)
    {
        calls.append({QStringLiteral("pageChangeWithChModuleIndexParam"), {a, b, c, d, e, f, g}});
    }
    Q_INVOKABLE void pageChangeFullscreen(QVariant a, QVariant b, QVariant c)
    {
        calls.append({QStringLiteral("pageChangeFullscreen"), {a, b, c}});
    }
    Q_INVOKABLE void pageChangeFullscreenForSelKey(QVariant a, QVariant b, QVariant c, QVariant d, QVariant e)
    {
        calls.append({QStringLiteral("pageChangeFullscreenForSelKey"), {a, b, c, d, e}});
    }
};
