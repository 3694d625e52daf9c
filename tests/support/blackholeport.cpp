#include "blackholeport.h"

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

BlackHolePort::BlackHolePort()
{
#ifdef Q_OS_LINUX
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 0) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    // With a backlog of 0 the queue holds one connection; the kernel drops the
    // handshake of every later one. A few fillers make sure it is full.
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_fillers.append(fd);
    }
    m_port = ntohs(address.sin_port);
#endif
}

BlackHolePort::~BlackHolePort()
{
#ifdef Q_OS_LINUX
    for (int fd : std::as_const(m_fillers))
        ::close(fd);
    if (m_listener >= 0)
        ::close(m_listener);
#endif
}
