// Pseudo-terminal pair; termios2 is used throughout (not <termios.h>, whose
// struct clashes with it) so that any rate, 256000 included, reads back.
#include "ptypair.h"

#include <asm/termbits.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

std::string systemError(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

PtyPair::~PtyPair()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

bool PtyPair::open(std::string *error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) {
        *error = systemError("posix_openpt");
        return false;
    }
    // posix_openpt may ignore O_CLOEXEC on some systems: make sure.
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    char name[128];
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0
        || ::ptsname_r(m_master, name, sizeof name) != 0) {
        *error = systemError("pty setup");
        closeMaster();
        return false;
    }
    m_slavePath = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        *error = systemError("open slave");
        closeMaster();
        return false;
    }
    // Raw from the start: no echo or newline mapping before the program's
    // port sets its own mode.
    struct termios2 tio;
    if (::ioctl(m_slave, TCGETS2, &tio) == 0) {
        tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
        tio.c_oflag &= ~OPOST;
        tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
        tio.c_cflag &= ~(CSIZE | PARENB | CBAUD);
        tio.c_cflag |= CS8 | BOTHER;
        tio.c_ispeed = tio.c_ospeed = 9600;
        ::ioctl(m_slave, TCSETS2, &tio);
    }
    return true;
}

int PtyPair::slaveBaudRate() const
{
    struct termios2 tio;
    // On the master this reads the slave's settings: those the program set.
    if (m_master < 0 || ::ioctl(m_master, TCGETS2, &tio) != 0)
        return -1;
    return int(tio.c_ospeed);
}

int PtyPair::slaveInputBytes() const
{
    int n = 0;
    // The slave descriptor kept here shares its input queue with the program's.
    if (m_slave < 0 || ::ioctl(m_slave, FIONREAD, &n) != 0)
        return -1;
    return n;
}

bool PtyPair::writeMaster(const char *data, size_t size, int stallMs) const
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_master, data + done, size - done);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd out = {m_master, POLLOUT, 0};
            if (::poll(&out, 1, stallMs) > 0)
                continue;
        }
        return false;
    }
    return true;
}

void PtyPair::closeMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

WakePipe::~WakePipe()
{
    if (m_read >= 0)
        ::close(m_read);
    if (m_write >= 0)
        ::close(m_write);
}

bool WakePipe::open(std::string *error)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = systemError("pipe2");
        return false;
    }
    m_read = fds[0];
    m_write = fds[1];
    return true;
}

void WakePipe::wake()
{
    const char c = 0;
    // A full pipe already holds a wake-up: nothing lost.
    [[maybe_unused]] const ssize_t n = ::write(m_write, &c, 1);
}

void WakePipe::drain()
{
    char buffer[64];
    while (::read(m_read, buffer, sizeof buffer) > 0) {
    }
}
