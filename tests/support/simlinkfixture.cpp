// A connected simulated sensor for tests (see simlinkfixture.h).
#include "simlinkfixture.h"

#include "linktestaccess.h"
#include "pexa2310_metatypes.h"

#include <chrono>
#include <thread>

// The device works on the sensor and the recorder on the link, so each is built after what it
// needs. A failed start does not stop construction: m_error holds the reason and started() is
// false.
SimLinkFixture::SimLinkFixture(quint16 product, quint8 address, qRingBuffer *ringBuffer)
    : m_sensor(new SimSensor(address)), m_address(address)
{
    registerLinkMetaTypes();
    m_device.reset(new SimDevice(*m_sensor, SimProfile::forProduct(product)));
    m_started = m_sensor->start(&m_error);
    m_thread.reset(new LinkThread(ringBuffer));
    m_recorder.reset(new SignalRecorder(m_thread->link()));
}

// Explicit resets are needed because the members' own destruction runs in reverse declaration
// order, which would delete the recorder before the link.
SimLinkFixture::~SimLinkFixture()
{
    // The recorder records until the link is gone.
    m_thread.reset();
    m_recorder.reset();
    m_device.reset();
    m_sensor.reset();
}

Pexa2310_RS232_Read *SimLinkFixture::link() const
{
    return m_thread->link();
}

void SimLinkFixture::open(BaudRateType rate)
{
    m_thread->open(m_sensor->slavePath(), rate, m_address);
}

bool SimLinkFixture::connectAndWait(int timeoutMs, BaudRateType rate)
{
    // One deadline spans both waits: if the report takes 4 s of 10 s, the queue has 6 s left to
    // empty.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    open(rate);
    if (!m_recorder->waitFor("signalComPortConnected", 1, timeoutMs))
        return false;
    if (connectionReports().value(0) != QVariantList({true, true}))
        return false;
    while (!queueIdle()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool SimLinkFixture::queueIdle()
{
    Pexa2310_RS232_Read *l = link();
    return m_thread->get<bool>([l] {
        // A request in flight no longer has to be pending, so both conditions are checked in one
        // visit to the serial thread.
        const CommandQueue &q = Pexa2310_RS232_ReadTestAccess::queue(l);
        return q.pendingCount() == 0 && q.activeIndex() < 0;
    });
}

QList<QVariantList> SimLinkFixture::connectionReports() const
{
    QList<QVariantList> out;
    for (const SignalRecorder::Entry &e : m_recorder->entries()) {
        if (e.name == "signalComPortConnected")
            out << e.args;
    }
    return out;
}
