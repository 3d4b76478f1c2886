// What a view sends through the protocol object, as the sensor would read
// it: each frame a BuilderFixture's object hands off is decoded with the
// simulated sensor's own frame code (check sum checked) into its function
// code, its id (or output and sub-code) and its value.
#ifndef FRAMESPY_H
#define FRAMESPY_H

#include "buildertest.h"
#include "simframe.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct DecodedRequest {
    QByteArray frame;
    // Ok for one whole SD2 frame with a good check sum and end byte.
    simframe::Status status = simframe::Status::Junk;
    quint8 fc = 0;
    // The first two data bytes, high first: the parameter id (D2/D3, D6/D7)
    // or output number and sub-code (D4/D5); -1 without them.
    int id = -1;
    QByteArray value;     // the data after the id
    int timeout = 0;
    int retries = 0;

    int output() const { return id < 0 ? -1 : id >> 8; }
    int subCode() const { return id < 0 ? -1 : id & 0xFF; }
    // value as an unsigned big-endian number (up to 8 bytes).
    quint64 number() const;
    // "D5 0208 007b" for test messages.
    QString describe() const;
};

class FrameSpy
{
public:
    explicit FrameSpy(buildertest::BuilderFixture &fixture) : m_fixture(fixture) {}

    // The fixture's hand-offs since the last take, oldest first, decoded.
    QList<DecodedRequest> take();

    static DecodedRequest decode(const QByteArray &frame);

private:
    buildertest::BuilderFixture &m_fixture;
};

#endif // FRAMESPY_H
