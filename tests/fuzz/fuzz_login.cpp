// The login's text phases and the model reply, as the console's answers
// arrive on the socket. Each input is one login on a fresh socket pair; the
// first byte is the read size the answers are cut into (0: all at once).
#include "fuzzsupport.h"

#include "link/zpreconnect.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {
// Drops what the login writes, so the pair never fills up.
void drain(int fd)
{
    char sink[4096];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        fuzz::fail("socketpair");
    {
        ZPreConnect login;
        if (!login.socket().setSocketDescriptor(pair[0]))
            fuzz::fail("socket descriptor refused");
        login.tcp_connect_signal_slot();
        login.setPhase(ZPreConnect::KsendCRLF);
        const size_t chunk = data[0] ? data[0] : size;
        for (size_t pos = 1; pos < size && login.socket().state() == QAbstractSocket::ConnectedState; pos += chunk) {
            const size_t n = qMin(chunk, size - pos);
            if (::send(pair[1], data + pos, n, MSG_NOSIGNAL) != ssize_t(n))
                break;
            // The piece is in the pair already: readyRead runs the login's reader.
            login.socket().waitForReadyRead(100);
            drain(pair[1]);
        }
    }
    ::close(pair[1]);
    fuzz::drainEvents();
    return 0;
}
