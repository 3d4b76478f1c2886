// The requests of the streaming poll loop: the three target-list forms with
// their time-outs by rate and sensor type, the choice of the raw-data form
// (DC, E0, E0 0001) by sensor type, product and firmware with its time-out
// by rate, the detection-data time-outs, the range list, the four beam
// requests without retries, the lists and beams they refuse, and nothing at
// all while the guard is closed.
#include <QtTest>

#include "buildertest.h"
#include "linktestaccess.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;
using Access = Pexa2310_RS232_ReadTestAccess;

// The stream time-out in these rows, unlike every fixed value of the tables.
constexpr int StreamTimeoutMs = 1234;

// The product as identified, its firmware generation and the link's rate.
std::function<void(BuilderFixture &)> on(quint16 product, quint16 firmwareMajor, int baud)
{
    return [=](BuilderFixture &f) {
        f.setProduct(product);
        f.changeParameters([firmwareMajor](Pexa2310_parameter_t &p) { p.firmwareVersion.major = firmwareMajor; });
        Access::setBaudRateMember(&f.link(), baud);
        Access::setStreamTimeout(&f.link(), StreamTimeoutMs);
    };
}

Row onRow(QByteArray name, std::function<void(L &)> call, QList<Expect> expect, quint16 product,
          quint16 firmwareMajor = 1, int baud = 115200)
{
    Row r(name + "@" + QByteArray::number(product) + "/fw" + QByteArray::number(firmwareMajor) + "/"
              + QByteArray::number(baud),
          std::move(call), std::move(expect));
    r.setup = on(product, firmwareMajor, baud);
    return r;
}

Expect stream(quint8 fc, const char *data, int timeout, int retries = 5)
{
    return {fc, NoSubCode, hex(data), timeout, retries};
}

const QList<Row> &tableRows()
{
    static const QList<Row> table = [] {
        QList<Row> t;
        const auto rawData = [](L &l) { l.command_getRawData(); };
        const auto detection = [](L &l) { l.command_getDetectionData(); };
        const auto longList = [](L &l) { l.command_getTargetList(2); };

        t << onRow("targetListShort(0)", [](L &l) { l.command_getTargetListShort(0); },
                   {stream(0xDA, "00", Normal)}, 2310)
          << onRow("targetListShort(3)", [](L &l) { l.command_getTargetListShort(3); },
                   {stream(0xDA, "03", Normal)}, 2310)
          << onRow("targetListShort(4)", [](L &l) { l.command_getTargetListShort(4); }, {}, 2310)
          << onRow("targetList8650(1)", [](L &l) { l.command_getTargetList8650(1); },
                   {stream(0xDA, "01 a0", 500)}, 8650, 1, 9600)
          << onRow("targetList8650(4)", [](L &l) { l.command_getTargetList8650(4); }, {}, 8650)
          << onRow("targetList(5)", [](L &l) { l.command_getTargetList(5); }, {}, 2340);
        // getTargetList: by rate and sensor type.
        const struct { quint16 product; int baud; int timeout; } lists[] = {
            {2390, 9600, 4000}, {8640, 9600, 4000}, {2340, 9600, 1000},
            {2390, 19200, 2000}, {8640, 19200, 2000}, {2340, 19200, 500},
            {2390, 57600, 1000}, {8640, 115200, 2000}, {2340, 256000, 500}};
        for (const auto &c : lists)
            t << onRow("targetList(2)", longList, {stream(0xDA, "02 20", c.timeout)}, c.product, 1, c.baud);

        // getRawData: the single-channel form with the stream time-out and
        // 10 retries, or E0 by sensor type and firmware.
        t << onRow("rawData", rawData, {stream(0xDC, "", StreamTimeoutMs, 10)}, 2390, 1)
          << onRow("rawData", rawData, {stream(0xE0, "", 2000)}, 2390, 2)
          << onRow("rawData", rawData, {stream(0xE0, "", 4000)}, 2440, 2, 57600)
          << onRow("rawData", rawData, {stream(0xDC, "", StreamTimeoutMs, 10)}, 2340, 2)
          << onRow("rawData", rawData, {stream(0xDC, "", StreamTimeoutMs, 10)}, 2, 2);
        const struct { int baud; int timeout; int timeout8640; } rates[] = {
            {9600, 18000, 40000}, {19200, 10000, 24000}, {38400, 6000, 16000},
            {57600, 4000, 12000}, {115200, 2000, 6000}, {256000, 2000, 6000}};
        for (const auto &c : rates) {
            t << onRow("rawData", rawData, {stream(0xE0, "", c.timeout)}, 8650, 1, c.baud)
              << onRow("rawData", rawData, {stream(0xE0, "00 01", c.timeout8640)}, 8640, 1, c.baud);
        }
        t << onRow("rawData", rawData, {stream(0xE0, "", 2000)}, 8830)
          << onRow("rawData", rawData, {stream(0xE0, "", 18000)}, 8680, 1, 9600);

        // getDetectionData.
        const struct { quint16 product; quint16 firmware; int baud; int timeout; } detections[] = {
            {8630, 1, 9600, 5500}, {8630, 1, 19200, 3000}, {8630, 1, 38400, 2000},
            {8640, 1, 9600, 5500}, {8710, 1, 57600, 2000}, {8830, 1, 115200, 2000},
            {2310, 2, 9600, 18000}, {2320, 2, 19200, 6000}, {2390, 2, 38400, 4000},
            {2410, 2, 57600, 2000}, {2330, 2, 115200, 2000},
            {2440, 2, 9600, 18000}, {2440, 2, 57600, 3000}, {2440, 2, 256000, 2000},
            {2310, 1, 9600, StreamTimeoutMs}, {2440, 1, 57600, StreamTimeoutMs},
            {2340, 2, 9600, StreamTimeoutMs}, {2, 2, 115200, StreamTimeoutMs}};
        for (const auto &c : detections)
            t << onRow("detectionData", detection, {stream(0xDD, "", c.timeout)}, c.product, c.firmware,
                       c.baud);

        t << onRow("rangeList", [](L &l) { l.command_getRangeList(); }, {stream(0xE1, "", Normal)}, 2310);

        // The beam requests carry no retries; beams above 7 are refused.
        t << onRow("velocity(7)", [](L &l) { l.command_getVelocity(7); }, {stream(0xCA, "07", Normal, 0)}, 2)
          << onRow("velocityArray(0)", [](L &l) { l.command_getVelocityArray(0); },
                   {stream(0xCB, "00", Normal, 0)}, 2)
          << onRow("targetArray(3)", [](L &l) { l.command_getTargetArray(3); },
                   {stream(0xCC, "03", Normal, 0)}, 2)
          << onRow("filteredTarget(1)", [](L &l) { l.command_getFilteredTarget(1); },
                   {stream(0xCD, "01", Normal, 0)}, 2);
        const struct { const char *name; void (L::*call)(uchar); } beams[] = {
            {"command_getVelocity", &L::command_getVelocity},
            {"command_getVelocityArray", &L::command_getVelocityArray},
            {"command_getTargetArray", &L::command_getTargetArray},
            {"command_getFilteredTarget", &L::command_getFilteredTarget}};
        for (const auto &b : beams) {
            const auto call = b.call;
            Row r = onRow(QByteArray(b.name) + "(8)", [call](L &l) { (l.*call)(8); }, {}, 2);
            r.debugLine = QByteArray(b.name) + ": parameter out of range";
            t << r;
        }
        return t;
    }();
    return table;
}

} // namespace

class tst_commands_streaming : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // Frames worked by hand: 68 04 04 68 80 01 DA 02 and the sum 80h + 01h + DAh + 02h.
    void workedFrames()
    {
        BuilderFixture f;
        f.setProduct(2310);
        f.link().command_getTargetListShort(2);
        f.link().command_getDetectionData();
        f.link().command_getVelocityArray(5);
        const QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 04 04 68 80 01 da 02 5d 16").toHex(' '));
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 03 03 68 80 01 dd 5e 16").toHex(' '));
        QCOMPARE(sent[2].frame.toHex(' '), hex("68 04 04 68 80 01 cb 05 51 16").toHex(' '));
    }
};

QTEST_GUILESS_MAIN(tst_commands_streaming)
#include "tst_commands_streaming.moc"
