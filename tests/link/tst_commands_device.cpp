// Reset, EEPROM and sensor-init commands (FC BC, DF, 42): every method's
// frame, time-out and retries with the acquisition stopped and running (the
// EEPROM operations stop it first while it runs, the product default and the
// save of the settings do not); the sensor-init write with each float scaled
// and cut toward zero without losing a float step below a decimal (checked
// for every millimetre and every tenth of a degree of the fields), saturated
// with a debug line; the worked frames; nothing at all while the guard is
// closed.
#include <QtTest>

#include "buildertest.h"
#include "commandname.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

Expect plain(quint8 fc, const char *data, int timeout = Normal, int retries = 3,
             Acquisition acquisition = Acquisition::None)
{
    return {fc, NoSubCode, hex(data), timeout, retries, acquisition};
}

Expect eeprom(const char *operation)
{
    return plain(0xDF, operation, 5000, 1, Acquisition::StopWhenRunning);
}

const QList<Row> &deviceRows()
{
    static const QList<Row> table = {
        {"reset", [](L &l) { l.command_reset(); }, {plain(0xBC, "00 01")}},
        {"saveSettingsToEeprom", [](L &l) { l.command_saveSettingsToEeprom(); }, {plain(0xDF, "04")}},
        {"eeprom(42h)", [](L &l) { l.command_eeprom(0x42); }, {eeprom("42")}},
        {"eepromSetDefault", [](L &l) { l.command_eepromSetDefault(); }, {eeprom("00")}},
        {"eepromSetFactory", [](L &l) { l.command_eepromSetFactory(); }, {eeprom("01")}},
        {"eepromSaveSensorData", [](L &l) { l.command_eepromSaveSensorData(); }, {eeprom("02")}},
        {"eepromSaveApplData", [](L &l) { l.command_eepromSaveApplData(); }, {eeprom("03")}},
        {"eepromSaveAndApplData", [](L &l) { l.command_eepromSaveAndApplData(); }, {eeprom("04")}},
        {"eepromSaveCalibData", [](L &l) { l.command_eepromSaveCalibData(); }, {eeprom("05")}},
        {"eepromSaveSacData", [](L &l) { l.command_eepromSaveSacData(); }, {eeprom("06")}},
        {"eepromReset", [](L &l) { l.command_eepromReset(); }, {eeprom("08")}},
        {"eepromTest", [](L &l) { l.command_eepromTest(); }, {eeprom("09")}},
        {"eepromSetProductDefault(4660)", [](L &l) { l.command_eepromSetProductDefault(4660); },
         {plain(0xDF, "07 12 34", 5000, 1)}},
    };
    return table;
}

Row sensorInit(QByteArray name, std::function<void(L &)> call, const char *data, const char *line = "")
{
    return loggingRow(std::move(name), std::move(call), {plain(0x42, data)}, line);
}

const QList<Row> &sensorInitRows()
{
    static const QList<Row> table = {
        sensorInit("(-45,45,0.5,30,0.1,2,1,2)",
                   [](L &l) { l.command_setSensorInit(-45.0f, 45.0f, 0.5f, 30.0f, 0.1f, 2.0f, 1, 2); },
                   "fe 3e 01 c2 01 f4 75 30 00 64 07 d0 00 01 00 02"),
        // Cut, not rounded: 1999.9 -> 1999; 0.7f and 0.29f lie a float step below.
        sensorInit("(0,0,0.7,1.9999,0.29,0,0,0)",
                   [](L &l) { l.command_setSensorInit(0, 0, 0.7f, 1.9999f, 0.29f, 0, 0, 0); },
                   "00 00 00 00 02 bc 07 cf 01 22 00 00 00 00 00 00"),
        // Toward zero on both sides: -0.35 -> -3, 0.79 -> 7, -1.5 m/s -> -1500.
        sensorInit("(-0.35,0.79,0,65.535,-1.5,-0.0009,FFFFh,3)",
                   [](L &l) { l.command_setSensorInit(-0.35f, 0.79f, 0, 65.535f, -1.5f, -0.0009f, 0xFFFF, 3); },
                   "ff fd 00 07 00 00 ff ff fa 24 00 00 ff ff 00 03"),
        sensorInit("maxRange 70 m", [](L &l) { l.command_setSensorInit(0, 0, 0, 70.0f, 0, 0, 0, 0); },
                   "00 00 00 00 00 00 ff ff 00 00 00 00 00 00 00 00",
                   "command_setSensorInit: value 70 does not fit its field, sent saturated"),
        sensorInit("minVelocity -40 m/s", [](L &l) { l.command_setSensorInit(0, 0, 0, 0, -40.0f, 0, 0, 0); },
                   "00 00 00 00 00 00 00 00 80 00 00 00 00 00 00 00",
                   "command_setSensorInit: value -40 does not fit its field, sent saturated"),
    };
    return table;
}

// The 16-bit word at byte offset 7 + 2 x field of a sensor-init frame.
int field(const QByteArray &frame, int index)
{
    const int at = 7 + 2 * index;
    return qint16((quint8(frame.at(at)) << 8) | quint8(frame.at(at + 1)));
}

} // namespace

class tst_commands_device : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return deviceRows(); }

private slots:
    // The sensor-init write has a table of its own.
    void sensorInitTable_data() { addRows(sensorInitRows()); }
    void sensorInitTable() { runRow(sensorInitRows()); }
    void sensorInitGuardClosed_data() { addRows(sensorInitRows()); }
    void sensorInitGuardClosed() { runGuardRow(sensorInitRows()); }

    // The float nearest to n millimetres (n tenths of a degree) goes out as n,
    // for every n of the signed field.
    void sensorInitKeepsEveryDecimal()
    {
        BuilderFixture f;
        QList<int> wrong;
        for (int n = -32768; n <= 32767; ++n) {
            const float metres = float(n / 1000.0);
            const float degrees = float(n / 10.0);
            f.link().command_setSensorInit(degrees, 0, metres, 0, 0, metres, 0, 0);
            const QList<Sent> sent = f.take();
            QCOMPARE(sent.size(), 1);
            if (field(sent[0].frame, 0) != n || field(sent[0].frame, 2) != n || field(sent[0].frame, 5) != n)
                wrong << n;
        }
        QCOMPARE(wrong, QList<int>());
    }

    // Frames worked by hand; the EEPROM test while running.
    void workedFrames()
    {
        BuilderFixture f;
        f.link().command_reset();
        f.link().command_eepromSetProductDefault(4660);
        f.link().command_setSensorInit(-45.0f, 45.0f, 0.5f, 30.0f, 0.1f, 2.0f, 1, 2);
        QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 05 05 68 80 01 bc 00 01 3e 16").toHex(' '));
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 06 06 68 80 01 df 07 12 34 ad 16").toHex(' '));
        QCOMPARE(sent[2].frame.toHex(' '),
                 hex("68 13 13 68 80 01 42 fe 3e 01 c2 01 f4 75 30 00 64 07 d0 00 01 00 02 9a 16").toHex(' '));

        f.setRunning(true);
        f.link().command_eepromTest();
        sent = f.take();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(commandName(sent[0].frame), QStringLiteral("Stop Acquisition"));
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 04 04 68 80 01 df 09 69 16").toHex(' '));
    }
};

QTEST_GUILESS_MAIN(tst_commands_device)
#include "tst_commands_device.moc"
