// The byte assembler of the receive path: finds a start delimiter, works out
// how long the frame will be (SD3 frames carry no length byte; their length
// follows from an FC-specific header), and hands every complete frame that
// passes checkFrame to its handler. One byte at a time, no allocation.
#ifndef BYTEASSEMBLER_H
#define BYTEASSEMBLER_H

#include <QtGlobal>

#include <array>
#include <functional>
#include <utility>

class ByteAssembler
{
public:
    static constexpr int BufferSize = 40960;   // the largest frame accepted

    // Called with each checked frame; the bytes stay valid during the call.
    using FrameHandler = std::function<void(const quint8 *frame, quint16 length)>;
    // The product code of the link profile; SD3 target lists of the 8650 have
    // a fixed length.
    using SensorType = std::function<qint32()>;

    ByteAssembler(FrameHandler onFrame, SensorType sensorType);

    void setFrameHandler(FrameHandler onFrame) { m_onFrame = std::move(onFrame); }

    void receiveByte(quint8 byte);
    void reset() { m_received = 0; m_expected = 0; }

    quint16 receivedLength() const { return m_received; }

private:
    bool setExpectedLength(qint64 length);
    void finishFrame();

    FrameHandler m_onFrame;
    SensorType m_sensorType;
    std::array<quint8, BufferSize> m_buffer{};
    quint16 m_received = 0;
    quint16 m_expected = 0;
};

#endif // BYTEASSEMBLER_H
