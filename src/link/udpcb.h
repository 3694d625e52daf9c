#pragma once

// Guard of the discovery list: taken around every change of the list.
class UdpCB
{
public:
    virtual ~UdpCB() = default;
    virtual void lockList() = 0;
    virtual void unlockList() = 0;
};
