#pragma once

#include <QObject>

// The main window reports through this object that its console screens are
// loaded, and the application is shut down through it.
class ZMainCallback : public QObject
{
    Q_OBJECT
public:
    using Step = void (*)();

    explicit ZMainCallback(QObject* parent = nullptr);
    ~ZMainCallback() override;

    // Run at the end of every model initialisation of the data manager.
    Step zeroStep = nullptr;
    // Run each time the window's screen loader has loaded the console screens.
    Step completionStep = nullptr;
    // Run when the application is to shut down.
    Step terminateStep = nullptr;

    Q_INVOKABLE void completed_wvmain();

    // The program's user-key / GPIO-out function number of a console code;
    // 0 while no data manager exists.
    static int userKeyFunctionKind(int code);
    static int gpioOutFunctionKind(int code);

public Q_SLOTS:
    void slot_terminating();
};
