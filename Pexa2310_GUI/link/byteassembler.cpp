// The byte assembler of the receive path (see byteassembler.h).
#include "byteassembler.h"

#include "linklogging.h"
#include "pexa2310_frame.h"
#include "pexa2310_types.h"

#include <QDebug>

#include <utility>

ByteAssembler::ByteAssembler(FrameHandler onFrame, SensorType sensorType)
    : m_onFrame(std::move(onFrame)), m_sensorType(std::move(sensorType))
{
}

bool ByteAssembler::setExpectedLength(qint64 length)
{
    if (length > BufferSize) {
        qCDebug(lcProtocol) << "Error calculating frame length";
        reset();
        return false;
    }
    m_expected = quint16(length);
    return true;
}

void ByteAssembler::receiveByte(quint8 byte)
{
    using namespace Pexa2310Frame;

    if (m_received == 0) {
        if (byte == SD1 || byte == SD2 || byte == SD3) {
            m_buffer[0] = byte;
            m_received = 1;
            m_expected = 0;
        }
        return;
    }
    if (m_received >= BufferSize) {
        reset();
        return;
    }

    const int offset = m_received;
    m_buffer[std::size_t(offset)] = byte;
    m_received = quint16(m_received + 1);

    // Bytes before the length is known, and SD3 offset 5, get no end test.
    bool endTest = true;
    switch (m_buffer[0]) {
    case SD1:
        if (offset == 1) {
            m_expected = 6;
            endTest = false;
        }
        break;
    case SD2:
        if (offset == 1) {
            endTest = false;
        } else if (offset == 2) {
            m_expected = quint16(m_buffer[1] + 6);
            endTest = false;
        }
        break;
    case SD3: {
        const qint64 b4 = offset >= 4 ? m_buffer[4] : 0;
        const qint64 b5 = offset >= 5 ? m_buffer[5] : 0;
        if (offset == 1) {
            m_expected = 7;
            endTest = false;
        } else if (offset == 5) {
            endTest = false;
            qint64 length = m_expected;
            switch (m_buffer[3]) {
            case Fc::RawData:
                length = b4 * b5 * 48 + 8;
                break;
            case Fc::DetectionData:
                if (b4 == 0x80)
                    length = 8200;
                else if (b4 & 0x80)
                    length = (b4 & 0x7F) * 64 + 8;
                else
                    length = b4 * 64 + 7;
                break;
            case Fc::ErrorBuffer:
                length = 370;
                break;
            case Fc::TargetList:
                length = m_sensorType && m_sensorType() == Pexa_8650 ? 218 : b5 * 14 + 8;
                break;
            default:
                break;
            }
            if (!setExpectedLength(length))
                return;
        } else if (offset == 6) {
            qint64 length = m_expected;
            if (m_buffer[3] == Fc::RawSignals)
                length = b4 * b5 * 16 * qint64(m_buffer[6]) + 13;
            if (!setExpectedLength(length))
                return;
        }
        break;
    }
    default:
        break;
    }

    if (!endTest || byte != END)
        return;
    if (m_received == m_expected)
        finishFrame();
    else if (m_received > m_expected)
        reset();
    // A 16h below the expected length is data.
}

void ByteAssembler::finishFrame()
{
    if (checkFrame(m_buffer.data(), m_received) == Pexa2310Frame::Valid && m_onFrame)
        m_onFrame(m_buffer.data(), m_received);
    reset();
}
