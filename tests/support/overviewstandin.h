#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QUrl>

// For screen tests on a stand-in manager: the overview page, whose columns
// want the whole data manager and the remote window, is replaced by a stand-in
// of its inputs and module menu (tests/qml/chedit/OverviewStandIn.qml). The
// page itself is tested in the window tests.
class OverviewStandIn : public QQmlAbstractUrlInterceptor
{
public:
    explicit OverviewStandIn(const QString& standInFile)
        : m_standIn(QUrl::fromLocalFile(standInFile))
    {
    }
    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (type == QmlFile && url.toString() == QLatin1String("qrc:/qml/ChEdit/Overview/WvChEditOverviewView.qml"))
            return m_standIn;
        return url;
    }

private:
    QUrl m_standIn;
};
