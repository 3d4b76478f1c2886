// A simulated sensor with an identity, on top of SimSensor's transport: it
// answers the connect probe, every request of the read-back of all
// settings, the value writes (which update its store), the error buffer,
// EEPROM, reset and the baud-rate change, each from its SimProfile. Per
// request it can misbehave (no reply, negative acknowledgements, a wrong
// function code, a bad check sum, a late reply).
#ifndef SIMDEVICE_H
#define SIMDEVICE_H

#include "simprofile.h"
#include "simsensor.h"

#include <QList>

#include <memory>

class SimDevice
{
public:
    enum class Fault {
        NoReply,
        Sd1Nak,        // 10 01 SA FD FCS 16
        Sd2Nak,        // SD2 frame with FC FD
        WrongFc,       // the reply under another function code
        BadChecksum,
        Delay          // the reply after delayMs
    };

    struct ErrorEntry {
        quint32 code = 0;
        quint32 count = 0;
        quint16 time = 0;
    };

    // Installs its handlers in sensor for every FC it knows; other entries
    // of the sensor's reply table stay.
    SimDevice(SimSensor &sensor, const SimProfile &profile);

    void setProfile(const SimProfile &profile);
    SimProfile profile() const;

    // Applies to the next `times` requests of fc and sub-code (kAnySubCode:
    // any; -1 times: every one), ahead of any earlier fault for them.
    void setFault(quint8 fc, int subCode, Fault fault, int times = -1, int delayMs = 0);
    void clearFaults();

    // The error buffer answered to DE 0001 (up to 36 entries; the rest zero).
    void setErrorBuffer(quint32 time, const QList<ErrorEntry> &entries);
    QList<ErrorEntry> errorBuffer() const;

    // Baud-rate changes: the AE request is answered once the program's end
    // of the pty runs at the requested rate (read back), within 2 s.
    void setAnswersBaudChange(bool answers);
    QList<int> acknowledgedBaudRates() const;

    // The request's sub-code as the store keys it (0 for FCs without one;
    // the operation byte for DF).
    static int storeSubCode(const simframe::Frame &request);

private:
    // Shared with the handlers in the sensor's table, so that a request
    // answered while the device goes away finds its state alive.
    struct Core;
    std::shared_ptr<Core> m_core;
};

#endif // SIMDEVICE_H
