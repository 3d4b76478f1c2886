// A pseudo-terminal pair for the simulated sensor: the program opens the
// slave path as its serial port, the sensor reads and writes the master.
// One slave descriptor stays open for the pair's whole life, so reading the
// master never fails while the program has the port closed.
#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <cstddef>
#include <string>

class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Opens the pair; the master is non-blocking and close-on-exec, the
    // slave starts raw at 9600 baud. False with the reason in error.
    bool open(std::string *error);

    int masterFd() const { return m_master; }
    const std::string &slavePath() const { return m_slavePath; }

    // The output rate the program set on its end (TCGETS2, any rate); -1 on error.
    int slaveBaudRate() const;

    // Bytes the program has not read yet (FIONREAD on the slave); -1 on error.
    int slaveInputBytes() const;

    // Writes all of data to the master, waiting while the line is full;
    // false once it takes nothing for stallMs, or on an error.
    bool writeMaster(const char *data, size_t size, int stallMs) const;

    // Closes the master: to the program the device is gone.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};

// A self-pipe that wakes a device thread blocked in poll() on the master.
class WakePipe
{
public:
    WakePipe() = default;
    ~WakePipe();
    WakePipe(const WakePipe &) = delete;
    WakePipe &operator=(const WakePipe &) = delete;

    bool open(std::string *error);
    int readFd() const { return m_read; }   // poll it for POLLIN
    void wake();
    void drain();

private:
    int m_read = -1;
    int m_write = -1;
};

#endif // PTYPAIR_H
