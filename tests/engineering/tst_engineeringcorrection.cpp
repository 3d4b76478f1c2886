// The engineering window's calibration groups on a headless protocol object:
// the FMCW range correction (set to RAM per parameter and channel, the value
// in millionths with +0.5 then truncation, "read all" in its order, "write to
// EEPROM" without channel 2, the read-backs by place and channel, bias and
// range calibration) and the E&P group by product (the second pair on the
// second-receiver models, the calibration's four methods and time-outs, the
// CW calibration, the amplitude/phase read and its 22 read-outs).
#include <QtTest>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include "engineeringwindowfixture.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"

namespace {

using buildertest::Acquisition;
using buildertest::describe;
using buildertest::Expect;
using F = EngineeringWindowFixture;

// fromHex skips characters that are not hex digits, so a mistyped digit shortens the array instead
// of raising an error. "00640a" gives the three bytes 00 64 0a.
QByteArray bytes(const char *hexText)
{
    return QByteArray::fromHex(hexText);
}

// One range-correction parameter: its sub-code base and the widgets of
// "ch01" .. "ch03" (wire channels 0 .. 2).
struct RangeParameter {
    // Last part of the set button's name, and the data tag in rangeReadBacks.
    const char *name;       // m, t, a, phi
    // Part of the set button's name. The window's read and EEPROM buttons work on a whole group,
    // so GK covers m and t, IK covers a and phi.
    const char *group;      // GK or IK
    const char *boxStem;    // M, T, A, Phi
    // Sub-code of wire channel 0. The channel is added to it, so t on channel 2 uses 0x00F0 + 2 =
    // 0x00F2.
    int subCode;
};

// The row order matters: emitRangeReadBack switches on this index, writeToEeprom_data names its
// pairs as 0/1 and 2/3, and rangeWidgets lists its values in this order. Moving a row would pair a
// slot with another parameter's widgets.
const RangeParameter rangeParameters[] = {
    {"m", "GK", "M", 0x00E0},
    {"t", "GK", "T", 0x00F0},
    {"a", "IK", "A", 0x0120},
    {"phi", "IK", "Phi", 0x0130},
};

// Channels count from 0 here but from 1 in the widget names: m with channel 0 gives
// "doubleSpinBox_fmcwCalibParamM_ch1_RAM". Callers use constData() on the returned temporary
// within the same expression; a stored pointer would dangle.
QByteArray ramBox(const RangeParameter &p, int channel)
{
    return QByteArray("doubleSpinBox_fmcwCalibParam") + p.boxStem + "_ch" + QByteArray::number(channel + 1) + "_RAM";
}

QByteArray eepromLabel(const RangeParameter &p, int channel)
{
    return QByteArray("label_fmcwCalibParam") + p.boxStem + "_ch" + QByteArray::number(channel + 1) + "_EEPROM";
}

// Group and parameter name both go into the button: t with channel 1 gives
// "pushButton_fmcwCalibParamsGKSet_ch2_t".
QByteArray setButton(const RangeParameter &p, int channel)
{
    return QByteArray("pushButton_fmcwCalibParams") + p.group + "Set_ch" + QByteArray::number(channel + 1) + "_"
        + p.name;
}

// Place, then the value in millionths as a signed 32-bit big-endian number.
QByteArray rangeData(int place, qint32 millionths)
{
    // The count-and-fill constructor makes one byte even for place 0, so the result is five bytes
    // long for either place.
    QByteArray b(1, char(place));
    // High byte first. The cast to unsigned before the shift gives negative numbers their two's
    // complement bytes: -1 becomes ff ff ff ff, and 1500000 (0x0016E360) becomes 00 16 e3 60.
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((quint32(millionths) >> shift) & 0xFF));
    return b;
}

// The 22 read-outs in the order of slotAmplitudePhase's arguments.
const char *const amplitudePhaseLabels[] = {
    "label_Amp_IA1",         "label_Amp_QA1",         "label_Amp_IB1",         "label_Amp_QB1",
    "label_Amp_IA2",         "label_Amp_QA2",         "label_Amp_IB2",         "label_Amp_QB2",
    "label_amplitude_IQA1",  "label_amplitude_IQB1",  "label_amplitude_IQA2",  "label_amplitude_IQB2",
    "label_phase_IA1_QA1",   "label_phase_IB1_QB1",   "label_phase_IA2_QA2",   "label_phase_IB2_QB2",
    "label_phase_IQA1_IQB1", "label_phase_IQA2_IQB2", "label_phase_IQA1_IQA2", "label_phase_IQB1_IQB2",
    "label_noise_IQA1",      "label_noise_IQA2",
};

// The window has a separate read-back slot for each parameter, so the table index is mapped to one
// here. Index 3, phi, is reached through default.
void emitRangeReadBack(F &f, int parameter, float value, quint8 place, quint8 channel)
{
    switch (parameter) {
    case 0: f.window.slotGetRangeCorrection_m(value, place, channel); break;
    case 1: f.window.slotGetRangeCorrection_t(value, place, channel); break;
    case 2: f.window.slotGetRangeCorrection_a(value, place, channel); break;
    default: f.window.slotGetRangeCorrection_phi(value, place, channel); break;
    }
}

// The twelve RAM boxes and twelve EEPROM read-outs as one text.
QString rangeWidgets(F &f)
{
    // The text has 24 fields: parameter by parameter, channel by channel, the RAM box before its
    // EEPROM label. The box of parameter p and channel ch is field 2 * (3 * p + ch), its label the
    // next one, so t on channel 2 has fields 10 and 11.
    QStringList out;
    for (const RangeParameter &p : rangeParameters)
        for (int ch = 0; ch < 3; ++ch)
            out << QString::number(f.find<QDoubleSpinBox>(ramBox(p, ch).constData())->value())
                << f.find<QLabel>(eepromLabel(p, ch).constData())->text();
    // rangeReadBackStaysInItsRow splits at this blank again, so the fields line up as long as no
    // label text contains a blank itself.
    return out.join(QLatin1Char(' '));
}

} // namespace

class tst_engineeringcorrection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Done once before the first fixture is built, so the types are known before a signal
        // carries them.
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
    }

    // QtTest calls this after each data row, so a Qt warning or a message box fails the row that
    // raised it. A test that expects either has to deal with it before it returns.
    void cleanup()
    {
        QCOMPARE(m_guard->caught(), QStringList());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void cleanupTestCase()
    {
        // The dialogs go first, so the warning guard is still in place while they are torn down.
        m_dialogs.reset();
        m_guard.reset();
    }

    // --- Range correction ---

    void setToRam_data()
    {
        // Twelve rows, four parameters times three channels, each tagged with the button it
        // clicks.
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("channel");
        for (int p = 0; p < 4; ++p)
            for (int ch = 0; ch < 3; ++ch)
                QTest::newRow(setButton(rangeParameters[p], ch).constData()) << p << ch;
    }

    // Each button sends its own row's box, so every other box holds another value.
    void setToRam()
    {
        QFETCH(int, parameter);
        QFETCH(int, channel);
        const RangeParameter &p = rangeParameters[parameter];
        F f;
        f.setConnected(true);
        // All twelve boxes get 7.0 first and the row's own box is overwritten afterwards. A button
        // wired to another box would send 7000000 instead of 1500000, and the comparison would
        // show it.
        for (const RangeParameter &other : rangeParameters)
            for (int ch = 0; ch < 3; ++ch)
                f.find<QDoubleSpinBox>(ramBox(other, ch).constData())->setValue(7.0);
        f.find<QDoubleSpinBox>(ramBox(p, channel).constData())->setValue(1.5);
        f.click(setButton(p, channel).constData());
        // Place 0 is the RAM copy. The last argument of expected() is the running state, false
        // here because no measurement was started.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD7, p.subCode + channel, rangeData(0, 1500000)), false)));
    }

    // x 1000000, + 0.5, cut toward zero (also for negative values).
    void rangeValueRounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("millionths");
        QTest::newRow("1.5") << 1.5 << 1500000;
        // -2 + 0.5 = -1.5, which is cut to -1. Adding 0.5 rounds to nearest for positive values,
        // while exact negative millionths come out one higher.
        QTest::newRow("-0.000002") << -0.000002 << -1;
        // -1 + 0.5 = -0.5 is cut to 0, so the smallest negative step of the box is sent as zero.
        QTest::newRow("-0.000001") << -0.000001 << 0;
        QTest::newRow("0.000001") << 0.000001 << 1;
        QTest::newRow("-1.25") << -1.25 << -1249999;
        // -99500000 + 0.5 = -99499999.5, cut to -99499999. This lies near the lower end of the box
        // and still fits easily into 32 bits.
        QTest::newRow("-99.5") << -99.5 << -99499999;
        QTest::newRow("64.25") << 64.25 << 64250000;
    }

    void rangeValueRounding()
    {
        QFETCH(double, value);
        QFETCH(int, millionths);
        F f;
        f.setConnected(true);
        // One box is enough for the rounding, since setToRam covers the wiring of the other
        // eleven. It has six decimals, so the millionths in the table are not rounded away by the
        // box itself.
        f.find<QDoubleSpinBox>("doubleSpinBox_fmcwCalibParamM_ch1_RAM")->setValue(value);
        f.click("pushButton_fmcwCalibParamsGKSet_ch1_m");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD7, 0x00E0, rangeData(0, millionths)), false)));
    }

    void readAll_data()
    {
        QTest::addColumn<QString>("button");
        // Sub-codes of channel 0 for the two parameters of the group, unlike writeToEeprom_data,
        // where the columns of the same names are table indexes.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("GK") << "pushButton_fmcwCalibParamsGKRead" << 0x00E0 << 0x00F0;
        QTest::newRow("IK") << "pushButton_fmcwCalibParamsIKRead" << 0x0120 << 0x0130;
    }

    void readAll()
    {
        QFETCH(QString, button);
        QFETCH(int, first);
        QFETCH(int, second);
        F f;
        f.setConnected(true);
        f.click(qPrintable(button));
        // A read carries the place as its single data byte: 0 for RAM, 1 for EEPROM.
        const auto read = [](int sub, int place) { return Expect(0xD6, sub, QByteArray(1, char(place))); };
        // The first parameter is read completely before the second. Within a parameter it goes
        // channel by channel, RAM before EEPROM, so GK starts with 00E0 place 0, 00E0 place 1,
        // 00E1 place 0 and ends with 00F2 place 1.
        const QList<Expect> expected = {
            read(first, 0),      read(first, 1),      read(first + 1, 0),  read(first + 1, 1),
            read(first + 2, 0),  read(first + 2, 1),  read(second, 0),     read(second, 1),
            read(second + 1, 0), read(second + 1, 1), read(second + 2, 0), read(second + 2, 1),
        };
        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(expected, false)));
    }

    // m ch01, t ch01, m ch02, t ch02 (and a, phi) from the RAM boxes, to place 1.
    void writeToEeprom_data()
    {
        QTest::addColumn<QString>("button");
        // Indexes into rangeParameters, which select the sub-code and the number encoded in the
        // boxes.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("GK") << "pushButton_fmcwCalibParamsGK_Set_EEPROM" << 0 << 1;
        QTest::newRow("IK") << "pushButton_fmcwCalibParamsIK_Set_EEPROM" << 2 << 3;
    }

    void writeToEeprom()
    {
        QFETCH(QString, button);
        QFETCH(int, first);
        QFETCH(int, second);
        const RangeParameter &a = rangeParameters[first];
        const RangeParameter &b = rangeParameters[second];
        F f;
        f.setConnected(true);
        // value = 10 x parameter + channel + 1, so each frame shows whose box it took
        for (int p = 0; p < 4; ++p)
            for (int ch = 0; ch < 3; ++ch)
                f.find<QDoubleSpinBox>(ramBox(rangeParameters[p], ch).constData())->setValue(10 * p + ch + 1);
        f.click(qPrintable(button));
        // The expected number is rebuilt from the table index and the channel: phi (index 3) on
        // channel 1 gives 32, sent as 32000000 under sub-code 0131.
        const auto write = [](const RangeParameter &p, int index, int ch) {
            return Expect(0xD7, p.subCode + ch, rangeData(1, (10 * index + ch + 1) * 1000000));
        };
        // Four frames, with the two parameters taking turns within a channel. The boxes of channel
        // 2 hold 3, 13, 23 and 33, so a frame for that channel would be both recognisable and one
        // too many.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(
                     {write(a, first, 0), write(b, second, 0), write(a, first, 1), write(b, second, 1)}, false)));
    }

    void rangeReadBacks_data()
    {
        QTest::addColumn<int>("parameter");
        for (int p = 0; p < 4; ++p)
            QTest::newRow(rangeParameters[p].name) << p;
    }

    // Place 0 to the RAM box, any other place to the EEPROM read-out, channel
    // above 2 nowhere; nothing is sent back (connected, so it would be queued).
    void rangeReadBacks()
    {
        QFETCH(int, parameter);
        const RangeParameter &p = rangeParameters[parameter];
        F f;
        f.setConnected(true);
        const QString before = rangeWidgets(f);

        // The four calls use different values, so a value that landed in a neighbouring widget
        // could not pass as the right one. Place 2 stands for the places other than 0 and 1.
        emitRangeReadBack(f, parameter, 1.25f, 0, 1);
        emitRangeReadBack(f, parameter, -0.5f, 1, 1);
        emitRangeReadBack(f, parameter, 2.125f, 2, 2);
        emitRangeReadBack(f, parameter, 0.000123456f, 1, 0);
        QCOMPARE(f.find<QDoubleSpinBox>(ramBox(p, 1).constData())->value(), 1.25);
        QCOMPARE(f.find<QLabel>(eepromLabel(p, 1).constData())->text(), QStringLiteral("-0.5"));
        QCOMPARE(f.find<QLabel>(eepromLabel(p, 2).constData())->text(), QStringLiteral("2.125"));
        // Six significant digits are shown in plain notation, so small corrections stay readable
        // and are not cut to six decimals.
        QCOMPARE(f.find<QLabel>(eepromLabel(p, 0).constData())->text(), QStringLiteral("0.000123456"));
        // Channels 0 and 2 were read back for places 1 and 2 only, so their RAM boxes must still
        // hold the start value.
        QCOMPARE(f.find<QDoubleSpinBox>(ramBox(p, 0).constData())->value(), 0.0);
        QCOMPARE(f.find<QDoubleSpinBox>(ramBox(p, 2).constData())->value(), 0.0);

        const QString after = rangeWidgets(f);
        // Channel 3 is the first one without widgets and 255 the largest a quint8 can carry. Both
        // places are tried, because each has its own target.
        emitRangeReadBack(f, parameter, 9.0f, 0, 3);
        emitRangeReadBack(f, parameter, 9.0f, 1, 3);
        emitRangeReadBack(f, parameter, 9.0f, 1, 255);
        QCOMPARE(rangeWidgets(f), after);
        // Without this the comparison above could pass on a text that does not react to read-backs
        // at all.
        QVERIFY(after != before);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // Only this parameter's widgets change.
    void rangeReadBackStaysInItsRow()
    {
        F f;
        const QString before = rangeWidgets(f);
        f.window.slotGetRangeCorrection_t(3.5f, 0, 2);
        f.window.slotGetRangeCorrection_t(4.5f, 1, 2);
        const QString after = rangeWidgets(f);
        // Collects the new value at each position that differs. The box precedes its label in the
        // text, hence "3.5" before "4.5".
        QStringList changed;
        const QStringList b = before.split(' '), a = after.split(' ');
        for (int i = 0; i < a.size(); ++i)
            if (a.at(i) != b.at(i))
                changed << a.at(i);
        QCOMPARE(changed, (QStringList{"3.5", "4.5"}));
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_fmcwCalibParamT_ch3_RAM")->value(), 3.5);
        QCOMPARE(f.find<QLabel>("label_fmcwCalibParamT_ch3_EEPROM")->text(), QStringLiteral("4.5"));
    }

    void biasAndRangeCalibration_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("stopped") << false;
        QTest::newRow("running") << true;
    }

    void biasAndRangeCalibration()
    {
        QFETCH(bool, running);
        F f;
        f.setConnected(true);
        // Set before the clicks, because the running state decides what the builder is expected to
        // queue around the command.
        f.builder.setRunning(running);
        f.click("pushButton_calibrateBias");
        // No data, a time-out of 2000, and the acquisition is stopped first. The range calibration
        // below is expected with the default time-out and acquisition handling instead.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD1, 0x011D, {}, 2000, 3, Acquisition::StopFirst), running)));
        // 100 as a 16-bit number, then 10.
        f.click("pushButton_27");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD1, 0x0105, bytes("00640a")), running)));
    }

    // --- E&P ---

    void epByProduct_data()
    {
        // The product decides three things here: whether the second E/P pair is used, how long the
        // calibration may take, and how long the amplitude/phase read may take. The last two
        // differ only for 2310.
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("secondPair");
        QTest::addColumn<int>("calibrationTimeout");   // 10 cycles
        QTest::addColumn<int>("measureTimeout");       // 10 cycles, amplitude/phase
        QTest::newRow("2310") << 2310 << false << 5000 << 3500;
        QTest::newRow("2440") << 2440 << false << 10000 << 10000;
        QTest::newRow("8630") << 8630 << true << 3500 << 3500;
        QTest::newRow("8640") << 8640 << true << 15000 << 15000;
    }

    // Channel 1 in the block: sub-codes 0010 .. 0013.
    void epByProduct()
    {
        QFETCH(int, product);
        QFETCH(bool, secondPair);
        QFETCH(int, calibrationTimeout);
        QFETCH(int, measureTimeout);
        F f;
        f.setConnected(true);
        f.builder.setProduct(quint16(product));
        f.builder.setChannel(1);

        f.click("pushButton_getEpValues");
        // The first pair is read on each product; the second adds two more sub-codes behind it in
        // the same queue.
        QList<Expect> reads = {Expect(0xD6, 0x0010), Expect(0xD6, 0x0011)};
        if (secondPair)
            reads << Expect(0xD6, 0x0012) << Expect(0xD6, 0x0013);
        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(reads, false)));

        // x 10000, + 0.5, cut toward zero, signed 16 bits.
        f.find<QDoubleSpinBox>("doubleSpinBox_eValue_E1")->setValue(1.25);     // 12500
        f.find<QDoubleSpinBox>("doubleSpinBox_pValue_P1")->setValue(-0.1234);  // -1233
        f.find<QDoubleSpinBox>("doubleSpinBox_eValue_E2")->setValue(0.5);      // 5000
        f.find<QDoubleSpinBox>("doubleSpinBox_pValue_P2")->setValue(0.25);     // 2500
        QCOMPARE(describe(f.builder.take()), describe({}));   // the boxes send on the button only
        f.click("pushButton_setEpValues");
        QList<Expect> writes = {Expect(0xD7, 0x0010, bytes("30d4")), Expect(0xD7, 0x0011, bytes("fb2f"))};
        if (secondPair)
            writes << Expect(0xD7, 0x0012, bytes("1388")) << Expect(0xD7, 0x0013, bytes("09c4"));
        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(writes, false)));

        // "calibrate e&p": 10 cycles, bin 5 on the second-receiver models.
        f.find<QSpinBox>("spinBox_eAndP")->setValue(10);
        f.find<QSpinBox>("spinBox_eAndP_bin")->setValue(5);
        // The first byte is the cycle count. The bin follows as 16 bits only with a second
        // receiver, so the other models get a one-byte block.
        const QByteArray data = secondPair ? bytes("0a0005") : bytes("0a");
        // The save box selects another sub-code, 0103 instead of 0115, and leaves data and
        // time-out as they are.
        for (bool save : {false, true}) {
            f.find<QCheckBox>("checkBox_epSave")->setChecked(save);
            f.click("pushButton_25");
            QCOMPARE(describe(f.builder.take()),
                     describe(f.builder.expected(Expect(0xD1, save ? 0x0103 : 0x0115, data, calibrationTimeout, 3,
                                                        Acquisition::StopFirst),
                                                 false)));
        }

        // "read amplitude/phase": cycles, then the bin as 16 bits.
        f.find<QSpinBox>("spinBox_AmplitudePhase")->setValue(10);
        // 0x0102 has two different bytes, so a swapped byte order would show. The bin is sent here
        // for each product, also for those whose calibration leaves it out.
        f.find<QSpinBox>("spinBox_AmplitudePhase_search_bin")->setValue(0x0102);
        f.click("pushButton_26");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(
                     Expect(0xD1, 0x0104, bytes("0a0102"), measureTimeout, 3, Acquisition::StopFirst), false)));
    }

    // Cycles, the save flag and the CW frequency in kHz as 32 bits.
    void calibrateEpCw_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("running");
        for (bool save : {false, true})
            for (bool running : {false, true})
                QTest::newRow(QByteArray(save ? "save" : "no save").append(running ? "/running" : "/stopped").constData())
                    << save << running;
    }

    void calibrateEpCw()
    {
        QFETCH(bool, save);
        QFETCH(bool, running);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        f.find<QSpinBox>("spinBox_eAndP")->setValue(12);
        f.find<QCheckBox>("checkBox_epSave")->setChecked(save);
        // Within the box's range of 24000000 to 24250000; a value outside would be clamped and the
        // expected bytes would no longer match.
        f.find<QSpinBox>("spinBox_epCwFrequency")->setValue(24125000);   // 0170 1E48
        f.click("pushButton_calibrateEpCw");
        // For 12 cycles with saving the data is 0c 01 01 70 1e 48. Unlike the calibration above,
        // saving is a flag in the data and not a different sub-code.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD1, 0x0121,
                                                    QByteArray(1, char(12)) + QByteArray(1, char(save ? 1 : 0))
                                                        + bytes("01701e48"),
                                                    5000, 3, Acquisition::StopFirst),
                                             running)));
    }

    // Connected, so a box that sent on its change would queue a write.
    void epReadBacksSendNothing()
    {
        F f;
        f.setConnected(true);
        // A model with the second pair, so a write caused by E2 or P2 would not be held back by
        // the product.
        f.builder.setProduct(8630);
        // Emitted by the link rather than called on the window, so the connections are tested as
        // well.
        emit f.link().signalE1Value(1.2345f);
        emit f.link().signalP1Value(-0.25f);
        emit f.link().signalE2Value(0.875f);
        emit f.link().signalP2Value(0.0625f);
        // 1.2345f is not exactly 1.2345 as a double. The comparison holds because the box rounds
        // to its four decimals.
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_eValue_E1")->value(), 1.2345);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_pValue_P1")->value(), -0.25);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_eValue_E2")->value(), 0.875);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_pValue_P2")->value(), 0.0625);

        // The first four values go to the labels with their units, the last four to the E and P
        // boxes in the order E1, P1, E2, P2.
        f.window.slotCalibrateEPValues(-1.5f, 2.25f, 0.125f, -3.0f, 1.1f, 0.2f, 0.9f, -0.3f);
        QCOMPARE(f.find<QLabel>("labelCalibrateEP_I1Q1")->text(), QStringLiteral("-1.5 dB"));
        QCOMPARE(f.find<QLabel>("labelCalibrateEP_I1subQ1")->text(), QString::fromUtf8("2.25 \xc2\xb0"));
        QCOMPARE(f.find<QLabel>("labelCalibrateEP_I2Q2")->text(), QStringLiteral("0.125 dB"));
        QCOMPARE(f.find<QLabel>("labelCalibrateEP_I2subQ2")->text(), QString::fromUtf8("-3 \xc2\xb0"));
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_eValue_E1")->value(), 1.1);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_pValue_P1")->value(), 0.2);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_eValue_E2")->value(), 0.9);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_pValue_P2")->value(), -0.3);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // Value i + 0.5 into the i-th label, as the number alone.
    void amplitudePhaseFillsItsLabels()
    {
        F f;
        float v[22];
        // Distinct values, so two swapped arguments would show up as two wrong labels. For i = 3
        // the expected text is "3.5".
        for (int i = 0; i < 22; ++i)
            v[i] = float(i) + 0.5f;
        f.window.slotAmplitudePhase(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                                    v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21]);
        for (int i = 0; i < 22; ++i)
            QCOMPARE(f.find<QLabel>(amplitudePhaseLabels[i])->text(), QStringLiteral("%1.5").arg(i));
        // A calibration read-out outside the 22 keeps its start text.
        QCOMPARE(f.find<QLabel>("labelCalibrateEP_I1Q1")->text(), QStringLiteral("invalid"));
    }

private:
    // Declared before the dialogs and therefore destroyed after them, the same order as in
    // cleanupTestCase.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// The test class is declared in this .cpp file, so its moc code has to be included below, after
// the class.
QTEST_MAIN(tst_engineeringcorrection)
#include "tst_engineeringcorrection.moc"
