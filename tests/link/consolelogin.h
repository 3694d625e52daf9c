#pragma once

#include <QObject>
#include <QtTest>

#include "data/wvdatamanager.h"
#include "link/znetdatalink.h"
#include "link/zpreconnect.h"
#include "testconsole.h"

// Logs in to a test console on loopback with the password "pw" and puts the
// data manager's link online over that login. The login object must outlive the
// link's use of it, so it lives here; the link forgets it when this ends.
class ConsoleLogin
{
public:
    ConsoleLogin(TestConsole& console, WvDataManager* manager)
        : m_login(nullptr, console.port())
        , m_manager(manager)
    {
        console.expectedPassword = "pw";
        QObject::connect(&m_login, &ZPreConnect::sig_result, [this](int code) { m_result = code; });
    }
    ~ConsoleLogin()
    {
        if (m_online)
            m_manager->link()->setPreConnect(nullptr);
    }
    ConsoleLogin(const ConsoleLogin&) = delete;
    ConsoleLogin& operator=(const ConsoleLogin&) = delete;

    // False when the console did not accept the login in time.
    bool bringOnline()
    {
        m_login.startConnectTest(QStringLiteral("127.0.0.1"), QStringLiteral("pw"), false);
        if (!QTest::qWaitFor([this] { return m_result == int(ZPreConnect::KSuccess); }, 5000))
            return false;
        ZNetDataLink* link = m_manager->link();
        link->setPreConnect(&m_login);
        link->setOffline(false);
        link->tcp_connect_to_host();
        m_online = true;
        return true;
    }

private:
    ZPreConnect m_login;
    WvDataManager* m_manager;
    int m_result = -1;
    bool m_online = false;
};
