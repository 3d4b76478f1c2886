// The sensor commands of one output view: the protocol object's command
// methods with the view's output number, one call per setting. The protocol
// object drops them while GUI and sensor are not synchronised; a view built
// without a protocol object (the interface tests) sends nothing.
#ifndef OUTPUTCOMMANDS_H
#define OUTPUTCOMMANDS_H

#include <QtGlobal>

#include <cstdint>

class Pexa2310_RS232_Read;

class OutputCommands
{
public:
    OutputCommands(Pexa2310_RS232_Read *protocol, uint32_t output);

    Pexa2310_RS232_Read *protocol() const { return m_protocol; }
    uchar output() const { return m_output; }

    void rangeWindow(double minimum_m, double maximum_m) const;          // 08, then 09
    void rangeWindowExtended(double minimum_m, double maximum_m) const;  // 19, then 1A: x 100 (8830 after 1.008)
    void signalWindow(double minimum_dB, double maximum_dB) const;       // 0A, then 0B
    void velocityWindow(double minimum_mps, double maximum_mps) const;   // 0C, then 0D
    void direction(uint16_t direction) const;                            // 0E: 1, 2 or 3
    void smoothing(uint16_t value) const;                                // 17, then 18, same value
    void enable() const;                                                 // output enabled 1
    void outputSignal(int signal) const;                                 // 16: 0, 1 or 2
    void outputFilter(int filter) const;                                 // 15: 0 to 4
    // The output's enabled value, filter and signal read back, in this order.
    void readSingleTarget() const;
    // The sensor's range area (2310 line: 0 near, 1 far), then read back.
    void rangeArea(int area) const;

private:
    Pexa2310_RS232_Read *m_protocol;
    uchar m_output;
};

#endif // OUTPUTCOMMANDS_H
