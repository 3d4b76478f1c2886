// The streaming poll loop end to end: the real protocol object in its serial
// thread, connected over a pty to the simulated sensor (identity, read-back
// and streamed data), fills the RS232 ring while the test reads it as the
// processing thread would. Each record must equal, byte for byte, the one
// the simulated sensor worked out from the values it sent. Also: how the
// loop starts, stops and keeps to one chain, the beam rotation, a full ring,
// the decoders' edge cases and refusals, and the noise statistics.
#include <QtTest>

#include "hexbytes.h"
#include "linktestaccess.h"
#include "linkthread.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "qringbuffer.h"
#include "ringrecords.h"
#include "signalrecorder.h"
#include "simlinkfixture.h"
#include "simstreaming.h"

#include <cstring>
#include <functional>

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

// Address of the simulated sensor: connectAs gives it to the rig, requests carry it as
// destination, and the sd2 and sd3 helpers below put it in as source.
constexpr quint8 kAddress = 128;
// Sets the reply budget, the ring size and the expected counts of loopFillsTheRing together. Once
// the budget is used up the sensor falls silent, which leaves request number kCycles + 1 open.
constexpr int kCycles = 8;

// A request as the program should send it.
QByteArray request(quint8 fc, const char *data = "")
{
    return simframe::sd2(kAddress, simframe::kHostAddress, fc, hex(data));
}

// Copies a record into a struct of its type, which must be trivially copyable. Copying avoids
// reading the byte array through a misaligned pointer. With quint32 as T it yields just the record
// type, the first four bytes.
template <typename T>
T recordAs(const QByteArray &bytes)
{
    T r;
    std::memset(&r, 0, sizeof r);
    // The smaller of the two sizes is copied, so a short or empty record leaves the rest of the
    // struct at zero and a longer one is cut off.
    std::memcpy(&r, bytes.constData(), size_t(qMin<int>(bytes.size(), sizeof r)));
    return r;
}

// Reads whole records from the ring as the processing thread does: the
// record type first, then the rest of the record's size.
QList<QByteArray> takeRecords(qRingBuffer &ring, int count, int timeoutMs)
{
    QList<QByteArray> out;
    QElapsedTimer clock;
    clock.start();
    // Each wait is short, so the time limit is looked at again even when nothing arrives. On a
    // time-out the list is shorter than count, which callers must check themselves.
    while (out.size() < count && clock.elapsed() < timeoutMs) {
        if (!ring.waitForDataTimeout(20))
            continue;
        QByteArray record;
        const bool whole = takeRecord(ring, &record);
        if (!record.isEmpty())
            out.append(record);   // also a record out of step: the comparison shows it
        // After a record that did not come whole, the next bytes need not be the start of another
        // one, so reading ends here.
        if (!whole)
            break;
    }
    return out;
}

// Frames of the sensor at kAddress.
QByteArray sd2(quint8 fc, const QByteArray &data)
{
    // Replies run from sensor to program: the host is the destination and kAddress the source, the
    // reverse of request().
    return simframe::sd2(simframe::kHostAddress, kAddress, fc, data);
}

QByteArray sd3(quint8 fc, const QByteArray &body)
{
    return simframe::sd3(simframe::kHostAddress, kAddress, fc, body);
}

// Signal values and argument lists, as recorded.
float f(const QVariant &v) { return v.value<float>(); }

// The arguments of the last signal of that name. Not simply the last entry:
// the state a test sets is recorded in the test's thread after the link has
// been handed it, so on a busy machine it can land after the link's answer.
QVariantList lastArgs(const SignalRecorder &s, const QByteArray &name)
{
    const QList<SignalRecorder::Entry> all = s.entries();
    // Searches from the newest entry backwards, so the first match is the latest signal of that
    // name.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->name == name)
            return it->args;
    }
    // An empty list means the signal never came; value(0) of it is an invalid QVariant, which f()
    // turns into 0.0.
    return {};
}

// One frame row: the simulated sensor answers the requests of the state's
// loop with frames, in order, and then no more.
struct FrameRow {
    QByteArray name;
    // The defaults describe a 2310 with firmware 1 and modulation 0; a row sets these only when
    // the rule it checks depends on them.
    quint16 product = 2310;
    int firmware = 1;
    int modulation = 0;        // of the product's link profile
    int state = 0;
    // The frames are queued under this code, so it must be the one that the loop of the row's
    // state asks with for this product and firmware.
    quint8 fc = 0;             // the request the frames answer
    // Their number is also the reply budget: after the last frame the sensor answers no more, and
    // the loop's next request stays open.
    QList<QByteArray> frames;
    QString message;           // a debug line that must come (empty: no "Error" line)
    // An exact count. It is 0 for a refused frame and 2 where the second frame builds on what the
    // first one left behind.
    int records = 1;           // records in the ring afterwards
    // On the last record and the link's signals.
    std::function<void(const QByteArray &, const SignalRecorder &)> check;
};

QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

// Two 7-byte items: 32 dB, 1.00 m/s, 500, -1.00 deg; 16 dB, -2.00 m/s, 1000, 0 deg.
const QByteArray kTwoItems = hex("20 0064 01f4 ff9c  10 ff38 03e8 0000");

// A failing QCOMPARE returns from this helper only. The lambda that called it carries on, but the
// test is already marked as failed.
void checkTarget(const tp_target_list_t &t, float signal, float velocity, float range, float angle)
{
    QCOMPARE(t.signal, signal);
    QCOMPARE(t.velocity, velocity);
    QCOMPARE(t.range, range);
    QCOMPARE(t.angle, angle);
    QCOMPARE(t.flag, 0u);
}

QList<FrameRow> frameRows()
{
    using TL = streamingTargetList_t;
    using Raw = streamingRawIQ_t;
    using Det = streamingDetection_t;
    using Beam = streamingBeam_t;
    using Range = streamingRangeList_t;
    QList<FrameRow> rows;
    // Appends a row with the common fields and hands it back by reference, so that a caller can
    // add product, message or check afterwards.
    const auto row = [&rows](QByteArray name, int state, quint8 fc, QList<QByteArray> frames) -> FrameRow & {
        FrameRow r;
        r.name = std::move(name);
        r.state = state;
        r.fc = fc;
        r.frames = std::move(frames);
        rows.append(r);
        // The reference holds only until the next append, which may move the elements. Each row
        // has to be completed before row() is called again.
        return rows.last();
    };

    // Target lists.
    row("list with count 0", 0, 0xDA, {sd2(0xDA, hex("00 00"))}).check =
        [](const QByteArray &b, const SignalRecorder &) {
            // A count of 0 is an empty list that the sensor really sent, so noTargetsFlag stays 0,
            // unlike the FFh in the next row.
            const TL r = recordAs<TL>(b);
            QCOMPARE(r.recordType, 0u);
            QCOMPARE(r.payload.noTargetsFlag, 0u);
            QCOMPARE(r.payload.targetListNumber, quint16(0));
            QCOMPARE(r.payload.nrOfTargets, quint16(0));
        };
    {
        FrameRow &r = row("list with count FFh keeps the last list", 0, 0xDA,
                          {sd2(0xDA, hex("00 02") + kTwoItems), sd2(0xDA, hex("00 ff"))});
        // The second frame carries no items. Its record, the last one, has noTargetsFlag set and
        // still shows the two targets of the first frame.
        r.records = 2;
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const TL t = recordAs<TL>(b);
            QCOMPARE(t.recordType, 0u);
            QCOMPARE(t.payload.noTargetsFlag, 1u);
            QCOMPARE(t.payload.nrOfTargets, quint16(2));
            // Items of 7 bytes scale by 1/100: 0064h = 100 gives 1.00, 01F4h = 500 gives 5.00, and
            // FF9Ch = -100 gives -1.00. The signal byte 20h is taken as it is, 32.
            checkTarget(t.payload.targets[0], 32.0f, 1.0f, 5.0f, -1.0f);
            checkTarget(t.payload.targets[1], 16.0f, -2.0f, 10.0f, 0.0f);
        };
    }
    {
        // An unknown list number is reported but not refused: the record is written with type 14
        // and keeps the number 7 that was received. left(7) leaves exactly one item.
        FrameRow &r = row("list number 7 gives type 14", 1, 0xDA, {sd2(0xDA, hex("07 01") + kTwoItems.left(7))});
        r.message = "Error Streaming State Target List --> unknown target list number";
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const TL t = recordAs<TL>(b);
            QCOMPARE(t.recordType, 14u);
            QCOMPARE(t.payload.targetListNumber, quint16(7));
            QCOMPARE(t.payload.nrOfTargets, quint16(1));
        };
    }
    {
        FrameRow &r = row("range 1234 on a 2340", 0, 0xDA, {sd2(0xDA, hex("00 01 0a 0000 04d2 0000"))});
        r.product = 2340;
        r.modulation = 3;
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            // 04D2h = 1234 counts in thousandths on this product, hence 1.234.
            QCOMPARE(recordAs<TL>(b).payload.targets[0].range, 1.234f);
        };
    }
    // The same bytes as in the row before, but a 2310 counts ranges in hundredths: 1234 becomes
    // 12.34.
    row("range 1234 on a 2310", 0, 0xDA, {sd2(0xDA, hex("00 01 0a 0000 04d2 0000"))}).check =
        [](const QByteArray &b, const SignalRecorder &) {
            QCOMPARE(recordAs<TL>(b).payload.targets[0].range, 12.34f);
        };
    {
        // 12.34 dB, -1.000 m/s, 1.000000 m, 10.000 deg.
        FrameRow &r = row("14-byte items", 1, 0xDA,
                          {sd3(0xDA, hex("01 01 04d2 fffffc18 000f4240 00002710"))});
        r.product = 2340;
        r.modulation = 3;
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const TL t = recordAs<TL>(b);
            QCOMPARE(t.recordType, 1u);
            QCOMPARE(t.payload.nrOfTargets, quint16(1));
            // Each field has its own divisor: 04D2h = 1234 / 100, FFFFFC18h = -1000 / 1000,
            // 000F4240h = 1000000 / 1000000 and 2710h = 10000 / 1000.
            checkTarget(t.payload.targets[0], 12.34f, -1.0f, 1.0f, 10.0f);
        };
    }
    row("14-byte items are left alone under FSK", 0, 0xDA,
        {sd3(0xDA, hex("00 01 04d2 fffffc18 000f4240 00002710"))}).check =
        [](const QByteArray &b, const SignalRecorder &) {
            const TL t = recordAs<TL>(b);
            // The count is still taken over from the frame, so the record shows one target whose
            // values are all zero.
            QCOMPARE(t.payload.nrOfTargets, quint16(1));
            checkTarget(t.payload.targets[0], 0.0f, 0.0f, 0.0f, 0.0f);
        };
    {
        // 1Fh = 31, and all 31 items are present, so it is the count and not the frame length that
        // gets the list refused.
        FrameRow &r = row("list count 31 refused", 0, 0xDA, {sd2(0xDA, hex("00 1f") + zeros(31 * 7))});
        r.message = "Error: number of detections receids limit";
        r.records = 0;
    }
    // The count says 5 but the 14 bytes that follow hold two items of 7. The record must give the
    // number of items really decoded.
    row("list count above the items it carries", 0, 0xDA, {sd2(0xDA, hex("00 05") + kTwoItems)}).check =
        [](const QByteArray &b, const SignalRecorder &) {
            const TL t = recordAs<TL>(b);
            QCOMPARE(t.payload.nrOfTargets, quint16(2));
            checkTarget(t.payload.targets[1], 16.0f, -2.0f, 10.0f, 0.0f);
        };

    // Raw I/Q.
    {
        // Two I/Q pairs and one block of 16 samples. The six bytes given are the first sample, 3
        // bytes for each pair; the zeros are the other 15 samples.
        QByteArray body = hex("02 01 123456 abcdef") + zeros(15 * 2 * 3);
        FrameRow &r = row("DC 12 34 56", 4, 0xDC, {sd3(0xDC, body)});
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            // The record has its full fixed size although the frame carries only 16 samples;
            // sampleCount and channelCount tell which part is in use.
            QCOMPARE(b.size(), int(STREAMING_RECORD_RAW_SIZE));
            const Raw raw = recordAs<Raw>(b);
            // Three bytes hold two 12-bit values: 12 34 56 splits into 123h = 291 and 456h = 1110,
            // and AB CD EF into ABCh = 2748 and DEFh = 3567.
            QCOMPARE(raw.channel[0][0].i, 291.0f);
            QCOMPARE(raw.channel[0][0].q, 1110.0f);
            QCOMPARE(raw.channel[1][0].i, 2748.0f);
            QCOMPARE(raw.channel[1][0].q, 3567.0f);
            QCOMPARE(raw.sampleCount, 16u);
            QCOMPARE(raw.channelCount, 2u);
            QCOMPARE(raw.modulation, 0u);
            // Skips the 4-byte record type and two channels of 16384 bytes each. What remains to
            // compare are the two channels that the frame did not fill, which must be zero.
            const QByteArray unused = b.mid(4 + 2 * 16384, 2 * 16384);
            QCOMPARE(unused, zeros(2 * 16384));
        };
    }
    {
        // 81h = 129 blocks of 16 make 2064 samples, one block more than the 2048 that the loop
        // test streams.
        FrameRow &r = row("DC of 129 blocks", 4, 0xDC, {sd3(0xDC, hex("01 81") + zeros(129 * 16 * 3))});
        r.message = "received IQ Signal contains more than Pexa2310_MAX_FFT_SIZE samples";
        r.records = 0;
    }
    {
        // Four pairs are the most a DC frame may bring. A fifth gets the whole frame refused; it
        // is not cut down to four.
        FrameRow &r = row("DC of five pairs", 4, 0xDC, {sd3(0xDC, hex("05 01") + zeros(5 * 16 * 3))});
        r.message = "only IQ Pairs of a max ampunt og 4 are already supported";
        r.records = 0;
    }
    {
        // The header reads 2 values per sample, 81h blocks and 2 bytes per value. The body has the
        // matching length, so only the number of samples can be the reason for refusing it.
        FrameRow &r = row("E0 of 129 blocks on an 8630", 4, 0xE0,
                          {sd3(0xE0, hex("02 81 02 00000000") + zeros(129 * 16 * 2 * 2))});
        r.product = 8630;
        r.modulation = 3;
        r.message = "received IQ Signal contains more than Pexa8630_MAX_FFT_SIZE samples";
        r.records = 0;
    }
    {
        // The frame of the row above on another product, which must name its own limit in the
        // message. Firmware 2 is needed because a 2390 with major version 1 asks with DC and would
        // never fetch a frame queued for E0.
        FrameRow &r = row("E0 of 129 blocks on a 2390", 4, 0xE0,
                          {sd3(0xE0, hex("02 81 02 00000000") + zeros(129 * 16 * 2 * 2))});
        r.product = 2390;
        r.firmware = 2;
        r.message = "received IQ Signal contains more than Pexa2310_MAX_FFT_SIZE samples";
        r.records = 0;
    }
    {
        FrameRow &r = row("E0 3F 80 00 00 on an 8640", 4, 0xE0,
                          {sd3(0xE0, hex("02 01 04 00000000 3f800000 c0000000") + zeros(15 * 2 * 4))});
        r.product = 8640;
        r.modulation = 3;
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const Raw raw = recordAs<Raw>(b);
            // The 4-byte values are IEEE 754 floats, high byte first: 3F800000h is 1.0 and
            // C0000000h is -2.0. Two values per sample make one I/Q pair.
            QCOMPARE(raw.channel[0][0].i, 1.0f);
            QCOMPARE(raw.channel[0][0].q, -2.0f);
            QCOMPARE(raw.channelCount, 1u);
            QCOMPARE(raw.sampleCount, 16u);
            QCOMPARE(raw.modulation, 3u);
        };
    }
    {
        // The length fits the header's 2-byte values, but an 8640 takes 4-byte floats, so the
        // frame is refused as one of the wrong length.
        FrameRow &r = row("E0 of 2-byte values on an 8640", 4, 0xE0,
                          {sd3(0xE0, hex("02 01 02 00000000") + zeros(16 * 2 * 2))});
        r.product = 8640;
        r.modulation = 3;
        r.message = "Error Framelength";
        r.records = 0;
    }
    {
        // The reverse case: an 8630 expects 2-byte values and refuses the 4-byte form.
        FrameRow &r = row("E0 of 4-byte values on an 8630", 4, 0xE0,
                          {sd3(0xE0, hex("02 01 04 00000000") + zeros(16 * 2 * 4))});
        r.product = 8630;
        r.modulation = 3;
        r.message = "Error Framelength";
        r.records = 0;
    }
    {
        FrameRow &r = row("E0 of six values per sample", 4, 0xE0,
                          {sd3(0xE0, hex("06 01 02 00000000 0001 0002 0003 0004 0005 0006")
                                         + zeros(15 * 6 * 2))});
        r.product = 8630;
        r.modulation = 3;
        // Six values per sample would be three pairs. The record keeps the first two and says so
        // in channelCount, the values 5 and 6 are dropped, and channel 2 stays zero.
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const Raw raw = recordAs<Raw>(b);
            QCOMPARE(raw.channel[0][0].i, 1.0f);
            QCOMPARE(raw.channel[0][0].q, 2.0f);
            QCOMPARE(raw.channel[1][0].i, 3.0f);
            QCOMPARE(raw.channel[1][0].q, 4.0f);
            QCOMPARE(raw.channel[2][0].i, 0.0f);
            QCOMPARE(raw.channelCount, 2u);
        };
    }

    // Detection data.
    {
        // Header 80h stands for 2048 bins. Each bin is a pair of 16-bit values, here i and -i, so
        // that a shifted index or a lost sign shows. The last byte is the detection count.
        QByteArray body = hex("80");
        for (int i = 0; i < 2048; ++i)
            body += simBe16(i) + simBe16(-i);
        body += hex("07");
        FrameRow &r = row("DD 80h", 5, 0xDD, {sd3(0xDD, body)});
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const Det d = recordAs<Det>(b);
            QCOMPARE(d.payload.binCount, 2048u);
            QCOMPARE(d.payload.detectionCount, 7u);
            QCOMPARE(d.payload.noThresholdFlag, 0u);
            QCOMPARE(d.payload.firstValue[2047], qint16(2047));
            QCOMPARE(d.payload.secondValue[5], qint16(-5));
        };
    }
    {
        // Header 01h means one block of 16 bins, and this body ends without a count byte.
        QByteArray body = hex("01");
        for (int i = 0; i < 16; ++i)
            body += simBe16(100 + i) + hex("ffff");
        FrameRow &r = row("DD 01h", 5, 0xDD, {sd3(0xDD, body)});
        r.check = [](const QByteArray &b, const SignalRecorder &) {
            const Det d = recordAs<Det>(b);
            QCOMPARE(d.payload.binCount, 16u);
            // 256 does not fit in one byte, so it cannot be confused with a count that the sensor
            // sent.
            QCOMPARE(d.payload.detectionCount, 256u);
            QCOMPARE(d.payload.noThresholdFlag, 1u);
            QCOMPARE(d.payload.firstValue[15], qint16(115));
        };
    }

    // Beam information.
    row("CA velocity", 7, 0xCA, {sd2(0xCA, hex("fa24"))}).check =
        [](const QByteArray &b, const SignalRecorder &s) {
            const Beam r = recordAs<Beam>(b);
            QCOMPARE(r.recordType, 7u);
            // FA24h is -1500 as a signed value, in thousandths -1.5.
            QCOMPARE(r.info.singleVelocity, -1.5f);
            // The frame does not name its beam; the number comes from the request, which asked for
            // beam 1.
            QCOMPARE(r.info.beamNumber, 1u);
            QCOMPARE(s.count("signalDiagnosevelocity"), 1);
            QCOMPARE(f(lastArgs(s, "signalDiagnosevelocity").value(0)), -1.5f);
        };
    {
        // The FFh frame brings no velocities: its record repeats the two of the frame before and
        // sets noDataFlag.
        FrameRow &r = row("CB count FFh", 8, 0xCB, {sd2(0xCB, hex("02 03e8 fc18")), sd2(0xCB, hex("ff"))});
        r.records = 2;
        r.check = [](const QByteArray &b, const SignalRecorder &s) {
            const Beam beam = recordAs<Beam>(b);
            QCOMPARE(beam.recordType, 8u);
            QCOMPARE(beam.info.noDataFlag, 1u);
            QCOMPARE(beam.info.nrOfVelocities, 2u);
            QCOMPARE(beam.info.velocities[0], 1.0f);
            QCOMPARE(beam.info.velocities[1], -1.0f);
            // One signal for two frames: the frame without data writes a record but raises
            // nothing.
            QCOMPARE(s.count("signalDiagnoseVelocityArray"), 1);
        };
    }
    row("CC items", 9, 0xCC, {sd2(0xCC, hex("01 20 03e8 07d0 ff9c"))}).check =
        [](const QByteArray &b, const SignalRecorder &s) {
            const Beam beam = recordAs<Beam>(b);
            QCOMPARE(beam.recordType, 9u);
            QCOMPARE(beam.info.nrOfTargets, 1u);
            // Beam items scale differently from the 7-byte list items: 03E8h = 1000 gives 1.0,
            // 07D0h = 2000 gives 2.0, both by 1/1000, and the angle FF9Ch = -100 gives -10.0 by
            // 1/10.
            checkTarget(beam.info.targets[0], 32.0f, 1.0f, 2.0f, -10.0f);
            QCOMPARE(s.count("signalDiagnoseArray"), 1);
            const rotmanInfo_t sent = lastArgs(s, "signalDiagnoseArray").value(0).value<rotmanInfo_t>();
            QVERIFY(std::memcmp(&sent, &beam.info, sizeof sent) == 0);
        };
    // The same bytes under CD decode in the same way, but they only reach the ring and are not
    // announced by signalDiagnoseArray.
    row("CD items raise no signal", 12, 0xCD, {sd2(0xCD, hex("01 20 03e8 07d0 ff9c"))}).check =
        [](const QByteArray &b, const SignalRecorder &s) {
            QCOMPARE(recordAs<Beam>(b).recordType, 12u);
            checkTarget(recordAs<Beam>(b).info.targets[0], 32.0f, 1.0f, 2.0f, -10.0f);
            QCOMPARE(s.count("signalDiagnoseArray"), 0);
        };
    {
        FrameRow &r = row("beam count 31 refused", 9, 0xCC, {sd2(0xCC, hex("1f") + zeros(31 * 7))});
        r.message = "Error: number of detections receids limit";
        r.records = 0;
        // With no record in the ring the check gets an empty byte array, so it looks at the
        // signals alone.
        r.check = [](const QByteArray &, const SignalRecorder &s) {
            QCOMPARE(s.count("signalDiagnoseArray"), 0);
        };
    }

    // Range list.
    row("range list", 13, 0xE1,
        {sd2(0xE1, hex("000004d2 fc18 04d2 000003e8 fffffc18 00000000 7fffffff"))}).check =
        [](const QByteArray &b, const SignalRecorder &) {
            // The 24 data bytes are one 4-byte value, two of 2 bytes and four of 4 bytes, written
            // from values[2] on. Thousandths apply except in values[4], where 04D2h = 1234 counts
            // in hundredths; values[0] and values[1] stay 0.
            const Range r = recordAs<Range>(b);
            QCOMPARE(r.recordType, 13u);
            QCOMPARE(r.values[0], 0.0f);
            QCOMPARE(r.values[1], 0.0f);
            QCOMPARE(r.values[2], 1.234f);
            QCOMPARE(r.values[3], -1.0f);
            QCOMPARE(r.values[4], 12.34f);
            QCOMPARE(r.values[5], 1.0f);
            QCOMPARE(r.values[6], -1.0f);
            QCOMPARE(r.values[7], 0.0f);
            QCOMPARE(r.values[8], float(2147483647 / 1000.0));
        };
    {
        // Eight of the 24 data bytes: the list is refused as a whole, and the values that did
        // arrive are not written.
        FrameRow &r = row("range list too short", 13, 0xE1, {sd2(0xE1, hex("000004d2 fc18 04d2"))});
        r.message = "Error Framelength";
        r.records = 0;
    }
    return rows;
}

const QList<FrameRow> &theFrameRows()
{
    // Built on the first call and then kept, so an index means the same row in
    // framesBecomeRecords_data and in the test. The index goes through the data table because a
    // row with its check function is no plain column value.
    static const QList<FrameRow> rows = frameRows();
    return rows;
}

} // namespace

class tst_streaming : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageLog> messages;
    // The link's thread writes into this ring through a plain pointer, so it has to exist before
    // the rig and outlast it.
    std::unique_ptr<qRingBuffer> ring;
    std::unique_ptr<SimLinkFixture> rig;
    std::unique_ptr<SimStreaming> stream;
    // Parts of the rig.
    SimSensor *sensor = nullptr;
    // sensor, link and recorder point into rig and own nothing. They are valid from connectAs to
    // cleanup and null outside that time.
    LinkThread *link = nullptr;
    SignalRecorder *recorder = nullptr;

    // The protocol object works in the serial thread. Its inner state is therefore read through
    // link->get and link->run, while the atomic members and setStreamingState are used straight
    // from the test's thread.
    Pexa2310_RS232_Read *l() const { return link->link(); }

    // Connects as product through the whole identification and read-back;
    // the simulated sensor streams with settings. The log and the request
    // list start empty afterwards. Unless the link's own time-outs are
    // wanted, the command and stream time-outs become 5 s, so that a slow
    // machine sees no retry that the test did not ask for.
    enum class Timeouts { Patient, OfTheProfile };
    // The checks in here return from this function only. Each caller has to ask
    // currentTestFailed() afterwards, or it would go on with a link that is not connected.
    void connectAs(quint16 product, int firmwareMajor, const SimStreaming::Settings &settings,
                   quint32 ringCapacity = Pexa2310_RS232_RING_CAPACITY,
                   Timeouts timeouts = Timeouts::Patient)
    {
        ring.reset(new qRingBuffer(ringCapacity));
        rig.reset(new SimLinkFixture(product, kAddress, ring.get()));
        QVERIFY2(rig->started(), qPrintable(rig->error()));
        sensor = &rig->sensor();
        link = &rig->thread();
        recorder = &rig->recorder();
        SimProfile profile = rig->device().profile();
        // Three 16-bit words: the major version from the row, then 5 and 18. They must be in the
        // profile before the link connects and reads them, because the major version decides which
        // raw request a 2390 gets.
        profile.setValue(0xD6, 0x0101, simBe16(firmwareMajor) + simBe16(5) + simBe16(18));
        rig->device().setProfile(profile);
        SimStreaming::Settings s = settings;
        // Taken from the argument, so that the records predicted by the simulated sensor are for
        // the product that the rig identifies as.
        s.productCode = product;
        stream.reset(new SimStreaming(*sensor, s));

        QVERIFY(rig->connectAndWait());
        // The records carry the modulation kind of the link profile.
        Pexa2310_RS232_Read *p = l();
        // The predicted records use settings.modulation. If the link had settled on another kind,
        // the mismatch shows up here and not later as a puzzling difference between records.
        QCOMPARE(link->get<qint32>([p] { return Access::modulation(p); }), s.modulation);
        if (timeouts == Timeouts::Patient) {
            // Changed inside the serial thread, which is the one that uses these time-outs.
            link->run([p] {
                Access::setCommandTimeout(p, 5000);
                Access::setStreamTimeout(p, 5000);
            });
        }
        // Drops the traffic of connecting from each of the logs, so the counts in the tests begin
        // at zero.
        sensor->clearRequests();
        link->log().clear();
        recorder->clear();
        messages->clear();
    }

    void setState(int state) { l()->setStreamingState(state); }

    // The program's requests of one function code, in order.
    QList<QByteArray> requestsOf(quint8 fc) const
    {
        // Matches the function code alone: target lists of states 0 to 3 all ask with DA and are
        // counted together.
        QList<QByteArray> out;
        for (const SimRequestRecord &r : sensor->requests()) {
            if (r.frame.fc == fc)
                out.append(r.frame.bytes);
        }
        return out;
    }

    // Waits until the sensor has count requests of fc, then gives their number:
    // more than count shows a request too many (a retry comes much later).
    int requestsOfAfter(quint8 fc, int count)
    {
        // Does not fail on a time-out. It then returns the smaller number, and the caller's
        // comparison reports it.
        QElapsedTimer clock;
        clock.start();
        // Waits for one more request of any code and counts again, since requests of other codes
        // may come in between.
        while (requestsOf(fc).size() < count && clock.elapsed() < 5000)
            sensor->waitForRequests(sensor->requestCount() + 1, 50);
        flush();
        return requestsOf(fc).size();
    }

    int answersOf(quint8 fc) const
    {
        // Counts the replies that were sent, whereas requestsOf counts what arrived. With one
        // chain the two differ by one at most: the request still open.
        int n = 0;
        for (const SimStreaming::Answer &a : stream->answers())
            n += a.fc == fc ? 1 : 0;
        return n;
    }

    int pending()
    {
        Pexa2310_RS232_Read *p = l();
        // Read in the serial thread, where the queue changes. The request in flight is included: a
        // sent request without its reply gives 1.
        return link->get<int>([p] { return Access::queue(p).pendingCount(); });
    }

    // Waits until everything queued in the serial thread so far has run.
    void flush() { link->run([] {}); }

private slots:
    // The decoders' refusals are debug lines.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.*.debug=true")); }

    // Runs before each data row, so no message of an earlier row can satisfy or spoil a later one.
    void init()
    {
        messages.reset(new MessageLog);
    }

    // Also runs after a failed row, when connectAs may have stopped halfway, so stream can still
    // be null here.
    void cleanup()
    {
        if (stream)
            stream->releaseReplies();   // a failed test may have left them held
        rig.reset();        // the link goes first, then the sensor's line
        sensor = nullptr;
        link = nullptr;
        recorder = nullptr;
        stream.reset();
        ring.reset();       // nothing writes into it any more
        messages.reset();
    }

    // --- N cycles of every streaming state ----------------------------------

    void loopFillsTheRing_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("modulation");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("firstRequest");
        QTest::addColumn<int>("rawChannels");
        QTest::addColumn<int>("rawBlocks");
        QTest::addColumn<int>("detectionHeader");
        QTest::addColumn<QString>("scene");

        // The defaults are two channels, four blocks and detection header 82h; rows of states that
        // send neither raw nor detection data can leave them out.
        const auto row = [](const char *name, int product, int firmware, int modulation, int state,
                            QByteArray first, int channels = 2, int blocks = 4, int dd = 0x82,
                            const char *scene = "") {
            QTest::newRow(name) << product << firmware << modulation << state << first << channels
                                << blocks << dd << QString::fromLatin1(scene);
        };
        row("0 unfiltered list", 2310, 1, 0, 0, request(0xDA, "00"));
        row("0 unfiltered list, mm ranges", 2340, 1, 3, 0, request(0xDA, "00"));
        row("1 short form", 2310, 1, 0, 1, request(0xDA, "01"));
        row("2 20h form", 2340, 1, 3, 2, request(0xDA, "02 20"));
        row("3 A0h form of the 8650", 8650, 1, 3, 3, request(0xDA, "03 a0"));
        row("4 DC", 2310, 1, 0, 4, request(0xDC));
        // 128 blocks of 16 samples are 2048 samples in four pairs, the largest DC frame streamed
        // here.
        row("4 DC four pairs of 2048", 2310, 1, 0, 4, request(0xDC), 4, 128);
        row("4 E0", 8630, 1, 3, 4, request(0xE0), 4, 8);
        // The same state with major version 1 would ask with DC, so this row depends on firmware
        // 2.
        row("4 E0 of a 2390 with new firmware", 2390, 2, 0, 4, request(0xE0), 3, 2);
        row("4 E0 floats of the 8640", 8640, 1, 3, 4, request(0xE0, "00 01"), 4, 8);
        row("5 detection data with count", 2310, 1, 0, 5, request(0xDD));
        row("5 2048 bins", 8630, 1, 3, 5, request(0xDD), 2, 4, 0x80);
        row("5 no count byte", 2310, 1, 0, 5, request(0xDD), 2, 4, 0x03);
        row("7 single velocity", 2310, 1, 0, 7, request(0xCA, "01"));
        row("8 velocity array", 2310, 1, 0, 8, request(0xCB, "01"));
        row("9 target array", 2310, 1, 0, 9, request(0xCC, "01"));
        row("12 filtered targets", 2310, 1, 0, 12, request(0xCD, "01"));
        row("13 range list", 2310, 1, 0, 13, request(0xE1));
        // The scene's answers become the records predicted for them too.
        row("scene: 0 unfiltered list, mm ranges", 2340, 1, 3, 0, request(0xDA, "00"), 2, 4, 0x82, "level");
        row("scene: 0 unfiltered list, cm ranges", 2310, 1, 0, 0, request(0xDA, "00"), 2, 4, 0x82, "traffic");
        row("scene: 2 20h form", 2340, 1, 3, 2, request(0xDA, "02 20"), 2, 4, 0x82, "traffic");
        row("scene: 3 A0h form of the 8650", 8650, 1, 3, 3, request(0xDA, "03 a0"), 2, 4, 0x82, "level");
        row("scene: 4 DC", 2310, 1, 0, 4, request(0xDC), 2, 4, 0x82, "traffic");
        row("scene: 4 E0", 8630, 1, 3, 4, request(0xE0), 4, 8, 0x82, "level");
        row("scene: 4 E0 floats of the 8640", 8640, 1, 3, 4, request(0xE0, "00 01"), 4, 8, 0x82, "level");
        row("scene: 5 detection data", 2310, 1, 0, 5, request(0xDD), 2, 4, 0x82, "traffic");
        row("scene: 8 velocity array of a beam without target", 2310, 1, 0, 8, request(0xCB, "01"), 2, 4, 0x82, "traffic");
        row("scene: 9 target array of a beam without target", 2310, 1, 0, 9, request(0xCC, "01"), 2, 4, 0x82, "traffic");
        row("scene: 13 range list", 2310, 1, 0, 13, request(0xE1), 2, 4, 0x82, "level");
    }

    void loopFillsTheRing()
    {
        QFETCH(int, product);
        QFETCH(int, firmware);
        QFETCH(int, modulation);
        QFETCH(int, state);
        QFETCH(QByteArray, firstRequest);
        SimStreaming::Settings settings;
        settings.modulation = modulation;
        QFETCH(int, rawChannels);
        QFETCH(int, rawBlocks);
        QFETCH(int, detectionHeader);
        settings.rawChannels = rawChannels;
        settings.rawBlocks = rawBlocks;
        settings.detectionHeader = quint8(detectionHeader);
        QFETCH(QString, scene);
        settings.scene = scene;
        // Room for every cycle's record: a reader starved on a loaded machine
        // must not turn into a full ring (that has a test of its own).
        connectAs(quint16(product), firmware, settings, kCycles * STREAMING_RECORD_RAW_SIZE);
        // A failed check in connectAs does not end this function, and the pointers used below may
        // still be null then.
        if (QTest::currentTestFailed())
            return;

        // An SD2 frame begins 68 LE LE 68 DA SA FC, so byte 6 is the function code.
        const quint8 fc = quint8(firstRequest.at(6));
        // Set before the loop starts, so that exactly kCycles requests get a reply and the numbers
        // below are fixed.
        stream->setReplyBudget(kCycles);
        setState(state);
        const QList<QByteArray> records = takeRecords(*ring, kCycles, 10000);
        // The last reply may already have led to a further request. It gets no answer and is the
        // extra one counted below.
        setState(Pexa2310_STREAMING_OFF);

        const QList<SimStreaming::Answer> answers = stream->answers();
        QCOMPARE(answers.size(), kCycles);
        QCOMPARE(records.size(), kCycles);
        for (int i = 0; i < kCycles; ++i) {
            QCOMPARE(answers.at(i).request.toHex(' '), firstRequest.toHex(' '));
            // Each record is compared in full with the one that the simulated sensor predicted for
            // the same answer, including parts the decoder should leave at zero.
            if (records.at(i) != answers.at(i).record) {
                int at = 0;
                while (records.at(i).at(at) == answers.at(i).record.at(at))
                    ++at;
                QFAIL(qPrintable(QStringLiteral("record %1 differs from byte %2 on").arg(i).arg(at)));
            }
        }
        // One chain: every request of the loop answered, and one more waiting.
        QCOMPARE(requestsOfAfter(fc, kCycles + 1), kCycles + 1);
        QCOMPARE(messages->count("Error"), 0);
        // Nothing may be left over, neither a further record nor a piece of one.
        QCOMPARE(ring->bytesStored(), quint64(0));
    }

    // The raw request a 2390 gets at 115200 baud: by its firmware generation.
    void rawRequestFollowsTheFirmware_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("retries");
        // The stream time-out at 115200 baud: 6161 bytes at 80 % of the rate
        // take 534.8 ms, + 80 + 200 ms, cut to 814 ms.
        QTest::newRow("major 1") << 1 << request(0xDC) << 814 << 10;
        QTest::newRow("major 2") << 2 << request(0xE0) << 2000 << 5;
    }

    void rawRequestFollowsTheFirmware()
    {
        QFETCH(int, firmware);
        QFETCH(QByteArray, frame);
        QFETCH(int, timeout);
        QFETCH(int, retries);
        SimStreaming::Settings settings;
        settings.rawChannels = 3;   // two channels and a half: E0 of a 2390
        // The time-outs are what is being tested, so the patient 5 s must not replace them.
        connectAs(2390, firmware, settings, Pexa2310_RS232_RING_CAPACITY, Timeouts::OfTheProfile);
        if (QTest::currentTestFailed())
            return;
        link->log().clear();
        // One reply is enough to see both ways a request is made: the first by setting the state,
        // the second by the reply to the first.
        stream->setReplyBudget(1);
        setState(Pexa2310_STREAMING_RAW_IQ);
        QCOMPARE(takeRecords(*ring, 1, 3000).size(), 1);
        // The second entry is queued only after the reply has been decoded, so it has to be waited
        // for even though the record is already there.
        QVERIFY(link->log().waitFor("signalCommandQueueAddCommand", 2, 3000));
        const QList<LinkSignalLog::Entry> sent = link->log().entries("signalCommandQueueAddCommand");
        for (const LinkSignalLog::Entry &e : sent.mid(0, 2))
            QCOMPARE(e.args, QVariantList({frame, timeout, retries}));
        QCOMPARE(requestsOfAfter(quint8(frame.at(6)), 2), 2);
    }

    // --- Starting, stopping and one chain per state -------------------------

    // The reply in flight ends the loop: the next request is the new state's.
    void stateChangeEndsTheLoopAfterTheReplyInFlight()
    {
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        // The delay leaves time to change the state while a request is still waiting for its
        // reply.
        stream->setReplyDelayMs(150);
        setState(Pexa2310_STREAMING_DETECTION_DATA);
        QVERIFY(stream->waitForAnswers(2, 5000));
        setState(Pexa2310_STREAMING_RANGE_LIST);
        // Three range list requests show that the new loop keeps itself going, not just that it
        // was started.
        QTRY_VERIFY_WITH_TIMEOUT(requestsOf(0xE1).size() >= 3, 5000);
        setState(Pexa2310_STREAMING_OFF);

        const QList<SimRequestRecord> log = sensor->requests();
        // The last DD request must come before the first E1 request. Had the old loop gone on
        // beside the new one, their requests would be mixed.
        int lastDd = -1;
        int firstE1 = -1;
        for (int i = 0; i < log.size(); ++i) {
            if (log.at(i).frame.fc == 0xDD)
                lastDd = i;
            if (log.at(i).frame.fc == 0xE1 && firstE1 < 0)
                firstE1 = i;
        }
        QVERIFY(lastDd >= 0 && lastDd < firstE1);
        int ddAnswers = 0;
        for (const SimStreaming::Answer &a : stream->answers())
            ddAnswers += a.fc == 0xDD ? 1 : 0;
        QCOMPARE(requestsOf(0xDD).size(), ddAnswers);   // none left without its reply
        // The reply that came in state 13 made no record.
        int ddRecords = 0;
        // 100 records are never reached, so this reads for the whole 300 ms and collects what
        // there is; the range list records are skipped by their type.
        for (const QByteArray &r : takeRecords(*ring, 100, 300))
            ddRecords += recordAs<quint32>(r) == 5 ? 1 : 0;
        // If, say, two replies came before the change and the third after it, there are three
        // answers and two records of type 5.
        QCOMPARE(ddRecords, ddAnswers - 1);
    }

    void settingTheStateAgainSendsNothing()
    {
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        // Without a reply the first request stays in flight, so a second one could only come from
        // setting the state again.
        stream->setReplyBudget(0);
        setState(Pexa2310_STREAMING_DETECTION_DATA);
        setState(Pexa2310_STREAMING_DETECTION_DATA);
        QVERIFY(sensor->waitForRequests(1, 3000));
        flush();
        // The one request in flight, with nothing queued behind it.
        QCOMPARE(pending(), 1);
        QCOMPARE(requestsOf(0xDD).size(), 1);
    }

    void playbackAndUnknownStatesMeanOff_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("state");
        QTest::newRow("6 from off") << int(Pexa2310_STREAMING_OFF) << 6;
        QTest::newRow("6 from 13") << int(Pexa2310_STREAMING_RANGE_LIST) << 6;
        QTest::newRow("10") << int(Pexa2310_STREAMING_RANGE_LIST) << 10;
        QTest::newRow("11") << int(Pexa2310_STREAMING_RANGE_LIST) << 11;
        QTest::newRow("15") << int(Pexa2310_STREAMING_RANGE_LIST) << 15;
        QTest::newRow("-1") << int(Pexa2310_STREAMING_RANGE_LIST) << -1;
    }

    void playbackAndUnknownStatesMeanOff()
    {
        QFETCH(int, before);
        QFETCH(int, state);
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        stream->setReplyBudget(0);
        setState(before);
        setState(state);
        // Coming from off, no request is ever sent, so there is nothing to wait for and flush()
        // alone has to do.
        if (before != Pexa2310_STREAMING_OFF)
            QVERIFY(sensor->waitForRequests(1, 3000));
        flush();
        Pexa2310_RS232_Read *p = l();
        // Whatever number was set, the link must hold 14, the value for off, and not the number it
        // was given.
        QCOMPARE(link->get<qint32>([p] { return Access::streamingState(p); }), 14);
        // Going to off does not withdraw a request that is already out, so the one of the earlier
        // state is still pending.
        QCOMPARE(pending(), before == Pexa2310_STREAMING_OFF ? 0 : 1);
        QCOMPARE(sensor->requests().size(), before == Pexa2310_STREAMING_OFF ? 0 : 1);
    }

    // Leaving a state and taking it again while its request is in flight
    // must not start a second chain: one request per reply, as before.
    void leavingAndTakingAStateKeepsOneChain_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("detour");
        QTest::addColumn<int>("fc");
        QTest::newRow("4 14 4") << 4 << 14 << 0xDC;
        QTest::newRow("4 5 4") << 4 << 5 << 0xDC;
        // States 1 and 2 both ask with DA, so the detour's request is counted along with the
        // others here.
        QTest::newRow("1 2 1") << 1 << 2 << 0xDA;
        QTest::newRow("9 14 9") << 9 << 14 << 0xCC;
    }

    void leavingAndTakingAStateKeepsOneChain()
    {
        QFETCH(int, state);
        QFETCH(int, detour);
        QFETCH(int, fc);
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        const int replies = 5;   // the ring holds five raw records
        // Both changes of state have to happen while the first reply is still on its way; the
        // delay makes sure of that.
        stream->setReplyDelayMs(100);
        stream->setReplyBudget(replies);
        setState(state);
        QVERIFY(sensor->waitForRequests(1, 3000));
        setState(detour);
        setState(state);
        QVERIFY(stream->waitForAnswers(replies, 10000));
        // The detour's own request may have taken one of the replies.
        const int answered = answersOf(quint8(fc));
        QVERIFY(answered >= replies - 1);
        // With 4 5 4, for example, the detour may use up one of the five replies: then four DC
        // requests are answered and a fifth is open.
        QCOMPARE(requestsOfAfter(quint8(fc), answered + 1), answered + 1);
        QCOMPARE(pending(), 1);   // a second chain would wait behind the first
        if (fc == 0xDC) {
            Pexa2310_RS232_Read *p = l();
            // The link's own count of raw frames must agree with the replies sent, so none was
            // lost or counted twice.
            QCOMPARE(link->get<float>([p] { return Access::receivedIqFrames(p); }), float(answered));
        }
    }

    // A beam request has no retries: its time-out ends the loop, not the
    // link, and setting off and the state again starts a new one.
    void failedRequestEndsTheLoopUntilRestarted()
    {
        // With the patient 5 s the failure would come after the 3 s waited for it below.
        connectAs(2310, 1, {}, Pexa2310_RS232_RING_CAPACITY, Timeouts::OfTheProfile);
        if (QTest::currentTestFailed())
            return;
        stream->setReplyBudget(0);
        setState(Pexa2310_STREAMING_BEAM_TARGETS);
        QVERIFY(link->log().waitFor("signalCommandFailed", 1, 3000));
        QCOMPARE(link->log().entries("signalCommandFailed").first().args.at(0).toByteArray(),
                 request(0xCC, "01"));
        QCOMPARE(pending(), 0);
        QVERIFY(l()->comPortConnected.load());
        // The state has not changed, so this sends nothing although the loop has ended. Only
        // leaving the state and taking it again starts a new one.
        setState(Pexa2310_STREAMING_BEAM_TARGETS);
        flush();
        QCOMPARE(pending(), 0);
        stream->setReplyBudget(1);
        setState(Pexa2310_STREAMING_OFF);
        setState(Pexa2310_STREAMING_BEAM_TARGETS);
        QCOMPARE(takeRecords(*ring, 1, 3000).size(), 1);
        // The request that timed out, the one that was answered, and the one that this answer led
        // to.
        QCOMPARE(requestsOfAfter(0xCC, 3), 3);
    }

    // A raw reply in another state is still counted, and asks for nothing.
    void rawReplyAfterTheLoopEndedIsCounted()
    {
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        // The reply comes after the loop has ended, and well before the
        // request's 814 ms time-out.
        stream->holdReplies();
        setState(Pexa2310_STREAMING_RAW_IQ);
        // The request must have reached the sensor before the state goes to off, or there would be
        // no late reply to test.
        QVERIFY(stream->waitForHeldReplies(1, 3000));
        setState(Pexa2310_STREAMING_OFF);
        // Makes sure the serial thread has taken in the change to off before the reply is
        // released.
        flush();
        stream->releaseReplies();
        QVERIFY(stream->waitForAnswers(1, 3000));
        Pexa2310_RS232_Read *p = l();
        // The frame counts as received although no record is written, so the number of requested
        // frames and of received ones stays in step.
        QTRY_COMPARE(link->get<float>([p] { return Access::receivedIqFrames(p); }), 1.0f);
        QCOMPARE(link->get<float>([p] { return Access::requestedIqFrames(p); }), 1.0f);
        QCOMPARE(pending(), 0);
        QCOMPARE(sensor->requests().size(), 1);
        QCOMPARE(ring->bytesStored(), quint64(0));
    }

    // --- Beam rotation -------------------------------------------------------

    void rotationSelectsTheNextBeamBeforeEachRawRequest()
    {
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        Pexa2310_RS232_Read *p = l();
        // Starting at beam 6 makes the next ones 7, 1 and 2, so the short run includes the step
        // from the last beam back to the first.
        link->run([p] { p->command_selectBeam(6); });
        QVERIFY(sensor->waitForRequests(1, 3000));
        QTRY_COMPARE(pending(), 0);
        // The frames that selected beam 6 are dropped, so index 0 below is the first request of
        // the rotation.
        sensor->clearRequests();
        l()->beamRotationActive.store(true);
        // Two answered raw requests and a third left open, each with three beam selection frames
        // before it, make the 12 requests.
        stream->setReplyBudget(2);

        setState(Pexa2310_STREAMING_RAW_IQ);
        QVERIFY(sensor->waitForRequests(12, 8000));
        const QList<SimRequestRecord> log = sensor->requests();
        const QList<QByteArray> expected = {
            request(0xD1, "00 01"), request(0xD1, "e7 00 07"), request(0xD1, "00 00"), request(0xDC),
            request(0xD1, "00 01"), request(0xD1, "e7 00 01"), request(0xD1, "00 00"), request(0xDC),
            request(0xD1, "00 01"), request(0xD1, "e7 00 02"), request(0xD1, "00 00"), request(0xDC)};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(log.at(i).frame.bytes.toHex(' '), expected.at(i).toHex(' '));
        // The sensor is given 500 ms to switch beams.
        for (int i : {1, 5, 9})
            QVERIFY2(log.at(i + 1).msecs - log.at(i).msecs >= 490,
                     qPrintable(QString::number(log.at(i + 1).msecs - log.at(i).msecs)));
        // Two replies were answered but three beams selected: 7, 1 and 2. The beam is already that
        // of the open request, not that of the last record.
        QCOMPARE(int(l()->actualBeam.load()), 2);
        QCOMPARE(link->get<qint32>([p] { return Access::rotationIndex(p); }), 1);
        QCOMPARE(takeRecords(*ring, 2, 3000).size(), 2);
    }

    // Beam records carry the beam of the request they answer.
    void beamLoopRotatesAndRecordsTheAskedBeam()
    {
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        l()->beamRotationActive.store(true);
        // Nine replies go through the seven beams and two further on, so the return to beam 1 is
        // covered.
        stream->setReplyBudget(9);
        setState(Pexa2310_STREAMING_BEAM_TARGETS);
        const QList<QByteArray> records = takeRecords(*ring, 9, 5000);
        QCOMPARE(records.size(), 9);
        const QList<SimStreaming::Answer> answers = stream->answers();
        QList<int> beams;
        for (int i = 0; i < records.size(); ++i) {
            // The record's beam number must be the one asked for. The link may already have moved
            // on to the next beam when the reply arrives.
            QCOMPARE(records.at(i), answers.at(i).record);
            beams.append(int(recordAs<streamingBeam_t>(records.at(i)).info.beamNumber));
        }
        QCOMPARE(beams, QList<int>({1, 2, 3, 4, 5, 6, 7, 1, 2}));
        // The tenth request is sent after the ninth reply and stays open; its beam is 3, the next
        // one in turn.
        QTRY_COMPARE(stream->beamRequests().size(), 10);
        QCOMPARE(stream->beamRequests().last().beam, 3);
        QCOMPARE(recorder->count("signalDiagnoseArray"), 9);
    }

    // --- A full ring ---------------------------------------------------------

    void fullRingTakesNoPartOfARecord_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<QString>("message");
        QTest::newRow("raw") << 4 << int(STREAMING_RECORD_RAW_SIZE)
                             << "Error writing IQSignal to ringbuffer";
        // Detection data reports a full ring with the text for raw data, and beam data below with
        // that for target lists, so the text alone does not tell the state.
        QTest::newRow("detection") << 5 << int(STREAMING_RECORD_DETECTION_SIZE)
                                   << "Error writing IQSignal to ringbuffer";
        QTest::newRow("target list") << 0 << int(STREAMING_RECORD_TARGETLIST_SIZE)
                                     << "Error Ringbuffer Target List";
        QTest::newRow("beam") << 8 << int(STREAMING_RECORD_BEAM_SIZE) << "Error Ringbuffer Target List";
        QTest::newRow("range list") << 13 << int(STREAMING_RECORD_RANGELIST_SIZE)
                                    << "Error Ringbuffer Range List";
    }

    void fullRingTakesNoPartOfARecord()
    {
        QFETCH(int, state);
        QFETCH(int, recordSize);
        QFETCH(QString, message);
        // Room for two and a half records; nobody reads.
        connectAs(2310, 1, {}, quint32(recordSize * 2 + recordSize / 2));
        if (QTest::currentTestFailed())
            return;
        // Two records fit and two must be turned away. The second refusal shows that the loop asks
        // on after the first.
        stream->setReplyBudget(4);
        setState(state);
        QVERIFY(messages->waitFor(message, 2, 5000));
        // Half a record's room is left, yet not one byte of the refused records may go in, or the
        // reader would lose its place in the ring.
        QCOMPARE(ring->bytesStored(), quint64(2 * recordSize));
        const QList<QByteArray> records = takeRecords(*ring, 2, 1000);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0), stream->answers().at(0).record);
        QCOMPARE(records.at(1), stream->answers().at(1).record);
        // The loop went on regardless.
        QCOMPARE(stream->answerCount(), 4);
    }

    // --- The decoders' rules, frame by frame ---------------------------------

    void framesBecomeRecords_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < theFrameRows().size(); ++i)
            QTest::newRow(theFrameRows().at(i).name.constData()) << i;
    }

    void framesBecomeRecords()
    {
        QFETCH(int, row);
        const FrameRow &r = theFrameRows().at(row);
        SimStreaming::Settings settings;
        settings.modulation = r.modulation;
        connectAs(r.product, r.firmware, settings);
        if (QTest::currentTestFailed())
            return;
        // Queued before the state is set, since the loop's first request must already be met by
        // these frames and not by data that the sensor makes up itself.
        for (const QByteArray &frame : r.frames)
            stream->queueFrame(r.fc, frame);
        stream->setReplyBudget(r.frames.size());

        setState(r.state);
        QVERIFY(stream->waitForAnswers(r.frames.size(), 5000));
        if (!r.message.isEmpty())
            QVERIFY(messages->waitFor(r.message, 1, 3000));
        // Waits for a first record only where one is expected; a refused frame leaves the ring
        // empty.
        QTRY_VERIFY(ring->bytesStored() > 0 || r.records == 0);
        const QList<QByteArray> records = takeRecords(*ring, r.records, 3000);
        flush();   // the last frame is decoded
        QCOMPARE(records.size(), r.records);
        // Checked after flush(), so a record too many, or one from a frame that should be refused,
        // would be in the ring by now.
        QCOMPARE(ring->bytesStored(), quint64(0));
        if (r.message.isEmpty())
            QCOMPARE(messages->count("Error"), 0);
        if (r.check)
            r.check(records.isEmpty() ? QByteArray() : records.last(), *recorder);
    }

    // A range list is written whatever the state; a beam frame of another
    // state raises its signal but writes nothing.
    void framesOutsideTheirState()
    {
        connectAs(2310, 1, {});
        if (QTest::currentTestFailed())
            return;
        // Sent without a request while streaming is off, and still expected as a record in the
        // ring.
        sensor->send(sd2(0xE1, hex("000004d2 0000 0000 00000000 00000000 00000000 00000000")));
        const QList<QByteArray> ranges = takeRecords(*ring, 1, 3000);
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(recordAs<streamingRangeList_t>(ranges.at(0)).values[2], 1.234f);

        // No replies, so the velocity loop writes no records of its own and an empty ring says
        // something about the CC frame alone.
        stream->setReplyBudget(0);
        setState(Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY);
        QVERIFY(sensor->waitForRequests(1, 3000));
        sensor->send(sd2(0xCC, hex("01 20 03e8 07d0 ff9c")));
        QVERIFY(recorder->waitFor("signalDiagnoseArray", 1, 3000));
        // The signal may be raised before the handling of the frame is finished, so the ring is
        // looked at only after this.
        flush();
        QCOMPARE(ring->bytesStored(), quint64(0));
    }

    // --- Noise statistics ----------------------------------------------------

    void noiseStatistics_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("engineering");
        QTest::addColumn<QString>("expected");   // "zeros", "variances" or "none"
        QTest::newRow("DC, engineering off") << 2310 << false << "zeros";
        QTest::newRow("DC, engineering on") << 2310 << true << "variances";
        // With engineering mode off the two requests differ: a DC frame still raises the signal,
        // with zeros, while an E0 frame raises none.
        QTest::newRow("E0, engineering off") << 8630 << false << "none";
        QTest::newRow("E0, engineering on") << 8630 << true << "variances";
    }

    void noiseStatistics()
    {
        QFETCH(int, product);
        QFETCH(bool, engineering);
        QFETCH(QString, expected);
        SimStreaming::Settings settings;
        settings.modulation = product == 8630 ? 3 : 0;
        // E0 counts single values per sample and DC counts pairs, so 4 and 2 both give the two I/Q
        // pairs that the statistics cover.
        settings.rawChannels = product == 8630 ? 4 : 2;
        connectAs(quint16(product), 1, settings);
        if (QTest::currentTestFailed())
            return;
        Pexa2310_RS232_Read *p = l();
        link->run([p, engineering] { p->slotSetflagEngineeringMode(engineering); });
        stream->setReplyBudget(2);
        setState(Pexa2310_STREAMING_RAW_IQ);
        const QList<QByteArray> records = takeRecords(*ring, 2, 5000);
        QCOMPARE(records.size(), 2);
        // A record can be read before the signal for the same frame is raised, so the entries are
        // fetched only when the thread is done.
        flush();
        const QList<SignalRecorder::Entry> all = recorder->entries();
        QList<QVariantList> emitted;
        for (const SignalRecorder::Entry &e : all) {
            if (e.name == "signalUpdateWechselleistung")
                emitted.append(e.args);
        }
        if (expected == "none") {
            QCOMPARE(emitted.size(), 0);
            return;
        }
        QCOMPARE(emitted.size(), 2);
        for (int k = 0; k < 2; ++k) {
            const streamingRawIQ_t raw = recordAs<streamingRawIQ_t>(records.at(k));
            for (int v = 0; v < 4; ++v) {
                double want = 0.0;
                if (expected == "variances") {
                    // Population variance, worked out here in two passes.
                    const int n = int(raw.sampleCount);
                    double mean = 0.0;
                    for (int s = 0; s < n; ++s)
                        mean += v % 2 ? raw.channel[v / 2][s].q : raw.channel[v / 2][s].i;
                    mean /= n;
                    for (int s = 0; s < n; ++s) {
                        const double x = v % 2 ? raw.channel[v / 2][s].q : raw.channel[v / 2][s].i;
                        want += (x - mean) * (x - mean);
                    }
                    // Divided by n and not by n - 1: the values 1 and 3 have the mean 2 and the
                    // variance 1.
                    want /= n;
                    // Guards the test itself: if the streamed samples were constant, a link that
                    // sends zeros would pass as well.
                    QVERIFY(want > 0.0);
                }
                QCOMPARE(f(emitted.at(k).at(v)), float(want));
            }
        }
    }
};

// Creates an application object without a GUI, which gives the waiting macros an event loop to run
// and needs no display.
QTEST_GUILESS_MAIN(tst_streaming)
#include "tst_streaming.moc"
