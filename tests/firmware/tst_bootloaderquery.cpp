// The first-stage checks of the firmware window: the bootloader's version
// query over a real pseudo-terminal against the simulated bootloader, the
// unpacking of its answer, the first-stage rules and the file-name version.
#include <QtTest>

#include <cstring>
#include <memory>

#include "firmwarefileversion.h"
#include "firmwareupdate.h"
#include "firmwareupdatetestaccess.h"
#include "serialportadapter.h"
#include "simbootloader.h"

namespace {

using A = FirmwareUpdateTestAccess;
using Info = SimBootloader::Info;

// The expected texts are compared verbatim with what the window hands back, including double
// spaces and line breaks. Any change to the window's wording has to be repeated here.
const QString kVersion3 = QStringLiteral(
    "This firmware file is not compatible with this DSP Hardware.\n Only firmware version v3.000 or higher are supported");
const QString kIncomplete =
    QStringLiteral("Communication with bootloader failed  with: timeout and incomplete answer from bootloader.");
const QString kNoAnswer = QStringLiteral(
    "Communication with Bootloader failed  with: No answer from bootloader. \nTry connecting with application "
    "firmware or restarting the sensor before trying again.");
const QString kWrongSize = QStringLiteral(
    "Communication with bootloader failed  with: bootloader message contained not the expected number of bytes");
const QString kChecksum = QStringLiteral("Checksumm error in bootloader message!");
const QString kMicrocontroller = QStringLiteral("Bootloader reported unsupported microcontroller");
const QString kNoFirstStage = QStringLiteral("Product not available for first stage firmware update");
// Put into the message argument before a call. Finding it unchanged afterwards shows that success
// leaves the caller's text alone instead of clearing it.
const QString kUntouched = QStringLiteral("untouched");

// Takes the version as major, minor, decimals, whereas the wire carries major, decimals, minor.
// The first query row uses 1, 7, 3, three different values, so a mix-up of the two orders cannot
// pass.
Info info(quint16 major, quint16 minor, quint16 decimals, quint16 microcontroller, quint16 flashSize)
{
    Info i;
    i.major = major;
    i.minor = minor;
    i.decimals = decimals;
    i.microcontroller = microcontroller;
    i.flashSize = flashSize;
    return i;
}

// Builds the already unpacked form that the rules check takes. The decimals are fixed at 3 because
// no row of the rules table varies them.
bootloaderInfo_t unpacked(quint16 major, quint16 minor, quint16 microcontroller, quint16 flashSize)
{
    bootloaderInfo_t i{};
    i.versionMajor = major;
    i.versionMinor = minor;
    i.versionDecimals = 3;
    i.microcontroller = microcontroller;
    i.flashSize = flashSize;
    return i;
}

// A window whose copy holds marks, so that every write to it shows.
std::unique_ptr<FirmwareUpdate> window(uint32_t product, const QString &firmwarePath)
{
    std::unique_ptr<FirmwareUpdate> w(new FirmwareUpdate);
    // Clears the whole block first; done after the next two lines it would wipe the marks again.
    std::memset(&w->sensorParameters, 0, sizeof w->sensorParameters);
    // Three different marks, so a partial write or a swapped pair shows as well as a full
    // overwrite.
    w->sensorParameters.bootloaderVersion = {0xAAAA, 0xBBBB, 0xCCCC};
    // Major starts at 3, so the change to 4 for an accepted 8630 can be seen.
    w->sensorParameters.dspHardwareVersion = {3, 5, 6};
    w->setProductCode(product);
    // Sets the path directly, without going through the file dialog. An empty path stands for no
    // file chosen.
    A::setFirmwarePath(w.get(), firmwarePath);
    return w;
}

} // namespace

// Needed for these types to serve as test-data columns, and placed outside the unnamed namespace
// because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(SimBootloader::Answer)
Q_DECLARE_METATYPE(SimBootloader::Info)
Q_DECLARE_METATYPE(bootloaderInfo_t)

class tst_bootloaderquery : public QObject
{
    Q_OBJECT

private slots:
    // The query against the simulator: result, text, the copy's words, the
    // request on the wire, and the port free again afterwards.
    void query_data()
    {
        // Each row must stream its values in this column order and with exactly these types; that
        // is why products are written 2310u and not 2310.
        QTest::addColumn<SimBootloader::Answer>("answer");
        QTest::addColumn<SimBootloader::Info>("reported");
        QTest::addColumn<uint>("product");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("wordsWritten");

        using S = SimBootloader::Answer;
        // One file on each side of the 3.0 limit that the rules apply to a 4504/512 sensor.
        const QString v30 = QStringLiteral("/fw/Pexa-2310_v3.000.hex");
        const QString v25 = QStringLiteral("/fw/Pexa-2310_v2.500.hex");
        // The answer comes in two pieces, so the query has to go on collecting after the first 6
        // bytes until all 11 are there.
        QTest::newRow("accepted in 6 + 5 bytes")
            << S::Split << info(1, 7, 3, 4504, 512) << 2310u << v30 << 0 << kUntouched << true;
        // An 8630 passes without any file path, although the bootloader's major and minor are both
        // non-zero; the file version plays no part here.
        QTest::newRow("accepted, 8630")
            << S::Whole << info(2, 14, 2, 4700, 1536) << 8630u << QString() << 0 << kUntouched << true;
        // A short answer and no answer at all share code 5; only the text tells them apart.
        QTest::newRow("10 bytes") << S::TenBytes << info(1, 7, 3, 4504, 512) << 2310u << v30 << 5 << kIncomplete
                                  << false;
        QTest::newRow("silence") << S::Silent << info(1, 7, 3, 4504, 512) << 2310u << v30 << 5 << kNoAnswer << false;
        // One byte too many is not a time-out: it gets code 7 from the length check, where one
        // byte too few gets 5.
        QTest::newRow("12 bytes") << S::TwelveBytes << info(1, 7, 3, 4504, 512) << 2310u << v30 << 7 << kWrongSize
                                  << false;
        QTest::newRow("check byte bit flipped")
            << S::FlippedCheck << info(1, 7, 3, 4504, 512) << 2310u << v30 << 8 << kChecksum << false;
        // The unpacking succeeded, the rules refuse: the words stay written.
        QTest::newRow("rules refuse the file")
            << S::Whole << info(1, 2, 1, 4504, 512) << 2310u << v25 << 2 << kVersion3 << true;
        // 4504 is accepted with flash size 512, so it is the pair with 768 that is refused here.
        QTest::newRow("rules refuse the microcontroller")
            << S::Whole << info(1, 2, 1, 4504, 768) << 2310u << v30 << 9 << kMicrocontroller << true;
    }
    void query()
    {
        QFETCH(SimBootloader::Answer, answer);
        QFETCH(SimBootloader::Info, reported);
        QFETCH(uint, product);
        QFETCH(QString, file);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, wordsWritten);

        SimBootloader bootloader;
        QString error;
        // The simulator must be running before the window is given its port name, since that name
        // is the slave side of the simulator's terminal.
        QVERIFY2(bootloader.start(&error), qPrintable(error));
        bootloader.setAnswer(answer);
        bootloader.setInfo(reported);

        auto w = window(product, file);
        w->setComPortName(bootloader.slavePath());
        QString text = kUntouched;
        QElapsedTimer took;
        took.start();
        // The result code is the return value, so the call covers the whole exchange and the timer
        // around it measures sending, waiting and checking together.
        QCOMPARE(A::requestBootloaderVersion(w.get(), text), code);
        QCOMPARE(text, message);
        // Waits at most 102 cycles of 10 ms (plus the port calls).
        QVERIFY2(took.elapsed() < 3000, qPrintable(QString::number(took.elapsed())));

        // Read after the call; the block's field for the decimals is called fixpoint.
        const T_VERSIONINFO words = w->sensorParameters.bootloaderVersion;
        if (wordsWritten) {
            // For the first row the copy must hold 1, 7 and fixpoint 3. The same is expected of
            // the rows refused with 2 and 9, because the words are stored before the rules are
            // asked.
            QCOMPARE(words.major, reported.major);
            QCOMPARE(words.minor, reported.minor);
            QCOMPARE(words.fixpoint, reported.decimals);
        } else {
            // Codes 5, 7 and 8 end the query before the words are stored, so all three marks must
            // survive.
            QCOMPARE(words.major, quint16(0xAAAA));
            QCOMPARE(words.minor, quint16(0xBBBB));
            QCOMPARE(words.fixpoint, quint16(0xCCCC));
        }
        // The revision needs both conditions: an 8630 and code 0. Every other row keeps the 3 from
        // window().
        QCOMPARE(w->sensorParameters.dspHardwareVersion.major, quint16(code == 0 && product == 8630 ? 4 : 3));

        // One request of the 16 bytes, at 57600 baud.
        QVERIFY(bootloader.waitForAnswered(1, 2000));
        const QList<SimBootloader::Request> requests = bootloader.requests();
        QCOMPARE(requests.size(), 1);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(requests.first().bytes.toHex(' '), QByteArray("00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 10"));
        QCOMPARE(requests.first().baudRate, 57600);
        QVERIFY(requests.first().accepted);

        // The query closed its port: it opens again.
        SerialPortAdapter again;
        QVERIFY2(again.open(bootloader.slavePath(), 57600), qPrintable(again.errorString()));
    }

    // No simulator runs here: opening the port is what fails, with code 3, before any request
    // could be sent.
    void missingDevice()
    {
        auto w = window(2310, QString());
        w->setComPortName(QStringLiteral("/dev/pexa-missing-port"));
        QString text;
        QCOMPARE(A::requestBootloaderVersion(w.get(), text), 3);
        // The name the port reports, without the device folder.
        QCOMPARE(text, QStringLiteral("Error opening COM Port pexa-missing-port"));
        // A failed open must leave the copy as it was.
        QCOMPARE(w->sensorParameters.bootloaderVersion.major, quint16(0xAAAA));
    }

    // The answer's words come as major, decimals, minor, microcontroller,
    // flash size, big-endian, then the XOR of the ten bytes.
    void unpacking_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // 0x01 ^ 0x02 ^ 0x03 ^ 0x12 ^ 0x5C ^ 0x06 = 0x48
        const QByteArray good = QByteArray::fromHex("0001 0002 0003 125C 0600 48");
        // Unpacks to major 1, decimals 2, minor 3, microcontroller 0x125C = 4700 and flash size
        // 0x0600 = 1536.
        QTest::newRow("good") << good << 0 << kUntouched;
        // Length is judged before the checksum: 10, 12 and 0 bytes all give 7. The appended zero
        // byte would not alter an XOR, so only the length can reject the 12-byte row.
        QTest::newRow("10 bytes") << good.left(10) << 7 << kWrongSize;
        QTest::newRow("12 bytes") << good + '\0' << 7 << kWrongSize;
        QTest::newRow("empty") << QByteArray() << 7 << kWrongSize;
        QByteArray flipped = good;
        // Index 10 is the check byte; 0x48 becomes 0x49, one bit off.
        flipped[10] = char(0x49);
        QTest::newRow("check byte") << flipped << 8 << kChecksum;
        QByteArray data = good;
        // Index 3 is the low byte of the decimals. With 0x03 in place of 0x02 the XOR of the data
        // is 0x49, while the check byte still says 0x48.
        data[3] = char(0x03);
        QTest::newRow("a data bit") << data << 8 << kChecksum;
        // Ten zeros XOR to zero and match the zero check byte, so this passes. The unpacking tests
        // length and checksum only, not whether the values make sense.
        QTest::newRow("all zero") << QByteArray(11, '\0') << 0 << kUntouched;
    }
    void unpacking()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, code);
        QFETCH(QString, message);
        auto w = window(2310, QString());
        bootloaderInfo_t got{};
        QString text = kUntouched;
        QCOMPARE(A::parseBootloaderVersion(w.get(), text, got, answer), code);
        QCOMPARE(text, message);
        // Refused answers end here: the marks must be intact, and the word lookups below would
        // read past the end of a short or empty answer.
        if (code != 0) {
            QCOMPARE(w->sensorParameters.bootloaderVersion.major, quint16(0xAAAA));
            QCOMPARE(w->sensorParameters.bootloaderVersion.minor, quint16(0xBBBB));
            QCOMPARE(w->sensorParameters.bootloaderVersion.fixpoint, quint16(0xCCCC));
            return;
        }
        // Computes the expected big-endian word independently of the code under test. The casts to
        // quint8 keep a byte above 0x7F from being sign-extended. Example: bytes 0x12 and 0x5C at
        // 6 and 7 give 0x125C = 4700.
        const auto word = [&answer](int at) { return quint16(quint8(answer.at(at)) << 8 | quint8(answer.at(at + 1))); };
        QCOMPARE(got.versionMajor, word(0));
        // Offset 2 holds the decimals and offset 4 the minor number; the stored copy below follows
        // the same mapping.
        QCOMPARE(got.versionDecimals, word(2));
        QCOMPARE(got.versionMinor, word(4));
        QCOMPARE(got.microcontroller, word(6));
        QCOMPARE(got.flashSize, word(8));
        QCOMPARE(w->sensorParameters.bootloaderVersion.major, word(0));
        QCOMPARE(w->sensorParameters.bootloaderVersion.minor, word(4));
        QCOMPARE(w->sensorParameters.bootloaderVersion.fixpoint, word(2));
    }

    // The rules by product, microcontroller, flash size, bootloader version
    // and the file's version, without a port.
    void rules_data()
    {
        QTest::addColumn<uint>("product");
        QTest::addColumn<bootloaderInfo_t>("reported");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        const QString v25 = QStringLiteral("C:/fw/Pexa-2310_v2.500.hex");
        const QString v30 = QStringLiteral("C:/fw/Pexa-2310_v3.000.hex");
        // The refusal needs a non-zero major, a non-zero minor and a file below 3.0 all at once.
        // The next three rows change one of these each and are accepted.
        QTest::newRow("4504/512, 1.2, file 2.5") << 2310u << unpacked(1, 2, 4504, 512) << v25 << 2 << kVersion3;
        QTest::newRow("4504/512, minor 0") << 2310u << unpacked(1, 0, 4504, 512) << v25 << 0 << kUntouched;
        QTest::newRow("4504/512, major 0") << 2310u << unpacked(0, 2, 4504, 512) << v25 << 0 << kUntouched;
        QTest::newRow("4504/512, file 3.0") << 2310u << unpacked(1, 2, 4504, 512) << v30 << 0 << kUntouched;
        // Only four characters after "_v" are read, so 2.999 counts as 2.99, still below 3.
        QTest::newRow("4504/512, file 2.999")
            << 2310u << unpacked(1, 2, 4504, 512) << QStringLiteral("Pexa-2310_v2.999.hex") << 2 << kVersion3;
        // A name without a version yields 0.0, which is below 3 and therefore refused like an old
        // file.
        QTest::newRow("4504/512, no version")
            << 2310u << unpacked(1, 2, 4504, 512) << QStringLiteral("Pexa-2310.hex") << 2 << kVersion3;
        // Only the file's own name counts, never its folders.
        QTest::newRow("4504/512, \"_v\" only in a folder")
            << 2310u << unpacked(1, 2, 4504, 512) << QStringLiteral("/home/u/tools_v3.0/Pexa-2310.hex") << 2
            << kVersion3;
        QTest::newRow("4504/768") << 2310u << unpacked(1, 2, 4504, 768) << v30 << 9 << kMicrocontroller;
        // Same bootloader 1.2 and same old file as the refused first row, yet accepted: the file
        // limit does not apply to 4502/768, nor to 4500/768 with no file at all.
        QTest::newRow("4502/768") << 2310u << unpacked(1, 2, 4502, 768) << v25 << 0 << kUntouched;
        QTest::newRow("4500/768") << 2310u << unpacked(1, 2, 4500, 768) << QString() << 0 << kUntouched;
        // Both numbers occur in accepted rows, but not together; microcontroller and flash size
        // are judged as a pair.
        QTest::newRow("4502/512") << 2310u << unpacked(0, 0, 4502, 512) << v30 << 9 << kMicrocontroller;
        // The pair an 8630 accepts is refused for a 2310, and two rows down the reverse holds.
        QTest::newRow("4700/1536 on 2310") << 2310u << unpacked(0, 0, 4700, 1536) << v30 << 9 << kMicrocontroller;
        QTest::newRow("8630, 4700/1536") << 8630u << unpacked(1, 2, 4700, 1536) << QString() << 0 << kUntouched;
        QTest::newRow("8630, 4504/512") << 8630u << unpacked(1, 2, 4504, 512) << v30 << 9 << kMicrocontroller;
        QTest::newRow("8630, 4700/768") << 8630u << unpacked(1, 2, 4700, 768) << v30 << 9 << kMicrocontroller;
        // These three products are refused with 10 even when the reported pair would suit a 2310
        // or an 8630, so the product is decisive before the hardware.
        QTest::newRow("9150") << 9150u << unpacked(1, 2, 4700, 1536) << v30 << 10 << kNoFirstStage;
        QTest::newRow("8640") << 8640u << unpacked(1, 2, 4700, 1536) << v30 << 10 << kNoFirstStage;
        QTest::newRow("2320") << 2320u << unpacked(0, 0, 4502, 768) << v30 << 10 << kNoFirstStage;
    }
    void rules()
    {
        QFETCH(uint, product);
        QFETCH(bootloaderInfo_t, reported);
        QFETCH(QString, file);
        QFETCH(int, code);
        QFETCH(QString, message);
        auto w = window(product, file);
        QString text = kUntouched;
        QCOMPARE(A::checkFirstStageSupport(w.get(), text, reported), code);
        QCOMPARE(text, message);
        // Only an accepted 8630 sets the DSP hardware revision (to 4).
        QCOMPARE(w->sensorParameters.dspHardwareVersion.major, quint16(product == 8630 && code == 0 ? 4 : 3));
        // The rules leave the version words alone; storing them belongs to the unpacking.
        QCOMPARE(w->sensorParameters.bootloaderVersion.major, quint16(0xAAAA));
    }

    void fileNameVersion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("version");
        // Four characters after "_v" are converted: "0.412" is cut to "0.41".
        QTest::newRow("three decimals") << "C:/fw/Pexa-8630_v0.412.hex" << 0.41;
        QTest::newRow("four decimals") << "Pexa-2310_v3.0001.hex" << 3.0;
        // Fewer than four characters are fine when the name ends there and the rest is a number.
        QTest::newRow("at the end") << "Pexa_v2.5" << 2.5;
        QTest::newRow("whole number") << "Pexa_v2.hex" << 0.0;   // "2.he"
        QTest::newRow("two dots") << "Pexa_v2.5.hex" << 0.0;     // "2.5."
        QTest::newRow("no _v") << "/fw/Pexa-2310.hex" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("nothing after") << "Pexa_v" << 0.0;
        // The search stops at the first "_v"; the valid version after the second one is not tried.
        QTest::newRow("first _v of the name") << "Pexa_v1.2_v3.000.hex" << 0.0;   // "1.2_"
        QTest::newRow("folder _v ignored") << "/a/tools_v9/Pexa_v1.50.hex" << 1.5;
        QTest::newRow("folder _v only") << "/a/tools_v9.0/Pexa.hex" << 0.0;
        QTest::newRow("capital V") << "Pexa_V2.50.hex" << 0.0;
        // Text that a number conversion might read as infinity or NaN must come back as 0.0 too,
        // so callers can compare the result with a limit.
        QTest::newRow("not finite") << "Pexa_vinf.hex" << 0.0;
        QTest::newRow("not a number") << "Pexa_vnan.hex" << 0.0;
    }
    void fileNameVersion()
    {
        QFETCH(QString, path);
        QFETCH(double, version);
        // Comparison of doubles is relative here: tiny rounding in 0.41 is tolerated, but an
        // expected 0.0 is met by zero alone.
        QCOMPARE(firmwareFileVersion(path), version);
    }
};

// Supplies main() with the application object that the window, a widget, needs. The moc include
// below is required because the Q_OBJECT class lives in this source file.
QTEST_MAIN(tst_bootloaderquery)
#include "tst_bootloaderquery.moc"
