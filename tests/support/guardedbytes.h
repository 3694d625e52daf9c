#pragma once

#include <QByteArray>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

// The bytes sit at the very end of a readable page, followed by a page that
// cannot be read: a read past the packet's end stops the test at once.
class GuardedBytes
{
public:
    GuardedBytes()
    {
        m_page = int(sysconf(_SC_PAGESIZE));
        m_base = static_cast<char*>(mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(m_base + m_page, m_page, PROT_NONE);
    }
    ~GuardedBytes() { munmap(m_base, 2 * m_page); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    QByteArray place(const QByteArray& bytes)
    {
        char* at = m_base + m_page - bytes.size();
        std::memcpy(at, bytes.constData(), bytes.size());
        return QByteArray::fromRawData(at, bytes.size());
    }

private:
    char* m_base = nullptr;
    int m_page = 0;
};
