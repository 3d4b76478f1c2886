// The protocol object in its serial thread, connected over a pty to a
// simulated sensor of one product: what link and window tests need to run
// against "a connected sensor". It records every signal of the protocol
// object and tears down in the safe order (link, recorder, device, sensor).
#ifndef SIMLINKFIXTURE_H
#define SIMLINKFIXTURE_H

#include "baudratetype.h"
#include "linkthread.h"
#include "signalrecorder.h"
#include "simdevice.h"
#include "simsensor.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

class Pexa2310_RS232_Read;
class qRingBuffer;

class SimLinkFixture
{
public:
    // Starts the sensor (see started()) with the profile of product; the
    // link writes its streaming records into ringBuffer (may be null).
    explicit SimLinkFixture(quint16 product = 2310, quint8 address = 128,
                            qRingBuffer *ringBuffer = nullptr);
    ~SimLinkFixture();
    SimLinkFixture(const SimLinkFixture &) = delete;
    SimLinkFixture &operator=(const SimLinkFixture &) = delete;

    bool started() const { return m_started; }
    QString error() const { return m_error; }

    SimSensor &sensor() { return *m_sensor; }
    SimDevice &device() { return *m_device; }
    LinkThread &thread() { return *m_thread; }
    SignalRecorder &recorder() { return *m_recorder; }
    Pexa2310_RS232_Read *link() const;

    // slotComPortInit (BaudRateType form) on the sensor's pty.
    void open(BaudRateType rate = BAUD115200);
    // Opens at rate, then waits for the first connection report and for the
    // queue to run empty (the read-back's last request answered). False on
    // time-out or when the report is not (true, true).
    bool connectAndWait(int timeoutMs = 10000, BaudRateType rate = BAUD115200);

    // Nothing pending, nothing in flight (asked in the serial thread).
    bool queueIdle();
    // The arguments of every signalComPortConnected so far.
    QList<QVariantList> connectionReports() const;

private:
    std::unique_ptr<SimSensor> m_sensor;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<LinkThread> m_thread;
    std::unique_ptr<SignalRecorder> m_recorder;
    quint8 m_address;
    bool m_started = false;
    QString m_error;
};

#endif // SIMLINKFIXTURE_H
