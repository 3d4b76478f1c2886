// The error-log window against a connected link: its form, the lines it
// makes of the error buffer's texts, and the requests behind showing it,
// Refresh and Clear, with the simulated sensor's buffer over a pty.
#include <QtTest>

#include "linktestaccess.h"
#include "linkthread.h"
#include "simlinkfixture.h"
#include "pexa2310_errorlog.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "signalrecorder.h"
#include "simdevice.h"
#include "simsensor.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTextBrowser>

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

// The browser's lines without the empty ones the texts' line feeds leave.
QStringList lines(const QTextBrowser *browser)
{
    QStringList out;
    for (const QString &l : browser->toPlainText().split(QLatin1Char('\n'))) {
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

// Builds the texts of an empty buffer: 36 entries of code 0, count 0 and time 0, in the
// code:count:time form that slotErrorLog takes apart.
QStringList zeroBuffer()
{
    QStringList texts;
    for (int i = 0; i < 36; ++i)
        texts << QStringLiteral("0:0:0\n");
    return texts;
}

} // namespace

// QtTest calls init and cleanup around every test function and again for every data row, so no
// test sees another's window, requests or error buffer.
class tst_errorlog : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimLinkFixture> fixture;
    // Declared after the fixture, so it is also destroyed before it; the window was given the
    // fixture's link.
    std::unique_ptr<Pexa2310_errorLog> window;
    // These three point into the fixture and are not owned here. They are set again in init and
    // must not be used once cleanup has reset the fixture.
    SimSensor *sensor = nullptr;
    SimDevice *device = nullptr;
    Pexa2310_RS232_Read *link = nullptr;

    // Looks the widget up by its object name, so renaming it in the form makes this return null;
    // form() checks for that.
    QTextBrowser *browser() const { return window->findChild<QTextBrowser *>("textBrowser"); }

    // The DE requests the sensor has seen, as "DE 0000" / "DE 0001".
    QStringList diagnosticRequests() const
    {
        // The sub-code is padded to four hex digits, so 1 gives "DE 0001". Requests with other
        // function codes are left out, which keeps the comparisons free of unrelated traffic.
        QStringList out;
        for (const SimRequestRecord &r : sensor->requests()) {
            if (r.frame.fc == 0xDE)
                out << QStringLiteral("DE %1").arg(r.frame.subCode(), 4, 16, QLatin1Char('0'));
        }
        return out;
    }

private slots:
    void initTestCase() { registerLinkMetaTypes(); }

    void init()
    {
        fixture.reset(new SimLinkFixture(2310));
        QVERIFY2(fixture->started(), qPrintable(fixture->error()));
        sensor = &fixture->sensor();
        device = &fixture->device();
        link = fixture->link();
        // The window shows codes by name, but the texts carry them in decimal: 3013h is 12307, so
        // the first entry travels as "12307:5:256".
        device->setErrorBuffer(77, {{0x3013, 5, 256}, {0x0019, 1, 7}});
        QVERIFY(fixture->connectAndWait());
        // The slot is run through the fixture's link thread instead of being called straight from
        // the test thread.
        fixture->thread().run([this] { link->slotSynchronisationGuiHw(true); });   // as the main window does
        // Forgets what was requested up to here, so diagnosticRequests() counts only what the
        // window causes.
        sensor->clearRequests();
        window.reset(new Pexa2310_errorLog(link));
    }

    void cleanup()
    {
        // The window goes first because it was built on the link that the fixture provides.
        window.reset();
        fixture.reset();
    }

    void form()
    {
        QCOMPARE(window->objectName(), QStringLiteral("Pexa2310_errorLog"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Error Log"));
        QCOMPARE(window->size(), QSize(476, 297));
        QVERIFY(!window->parent());
        QVERIFY(browser());
        QCOMPARE(window->findChild<QPushButton *>("pushButtonRefresh")->text(), QStringLiteral(" Refresh Error Log"));
        QCOMPARE(window->findChild<QPushButton *>("pushButtonClear")->text(), QStringLiteral("Clear Error Log"));
        auto *grid = window->findChild<QGridLayout *>("gridLayout");
        QVERIFY(grid);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(browser()), &row, &column, &rowSpan, &columnSpan);
        // Row 0, column 0, one row high and three columns wide: the browser spans the full width
        // above the buttons.
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 3}));
        grid->getItemPosition(grid->indexOf(window->findChild<QPushButton *>("pushButtonClear")), &row,
                              &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column}), QList<int>({1, 2}));
    }

    void lines_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");

        // The codes are decimal: 12307 is 3013h and 25 is 0019h. The name of 0019h carries a
        // leading tab of its own, which is why the second expected line starts with one.
        QTest::newRow("named codes") << QStringList{"12307:5:256\n", "25:1:7\n", "0:2:3\n"}
                                     << QStringList{"Pexa2310_ERROR_PROTOCOL_COMMAND_FAILED\toccured:5\ttimestamp:256",
                                                    "\tPexa2310_ERROR_BUILD_FILTERED_TARGET_LIST\toccured:1\ttimestamp:7",
                                                    "Pexa2310_OK\toccured:2\ttimestamp:3"};
        // Both codes lie just past a range of named ones: 28 is 001Ch, after 001Bh, and 12356 is
        // 3044h, after 3043h.
        QTest::newRow("unknown code") << QStringList{"28:1:1\n", "12356:9:9\n"}
                                      << QStringList{"Unknown Command ID\toccured:1\ttimestamp:1",
                                                     "Unknown Command ID\toccured:9\ttimestamp:9"};
        // 4294967295 is FFFFFFFFh, a code that makes no line even with a count and a time. Two
        // texts go in and one line comes out.
        QTest::newRow("empty entry skipped") << QStringList{"4294967295:1:2\n", "1:0:0\n"}
                                             << QStringList{"Pexa2310_OK_NO_RETURN_FRAME\toccured:0\ttimestamp:0"};
        // The text has no colons, so it does not split into three parts, and the window shows the
        // parse error in its place.
        QTest::newRow("wrong length reply") << QStringList{"Error reading errorLog"}
                                            << QStringList{"Error parsing String"};
        QTest::newRow("two parts") << QStringList{"1:2"} << QStringList{"Error parsing String"};
        // Only the number of parts decides about a parse error. A part that is no number converts
        // to 0, and code 0 reads Pexa2310_OK.
        QTest::newRow("not a number reads 0") << QStringList{"x:4:5\n"}
                                              << QStringList{"Pexa2310_OK\toccured:4\ttimestamp:5"};
        QStringList zeroLines;
        // Entries of zeros are shown, unlike those of code 4294967295, so an empty buffer still
        // gives 36 lines.
        for (int i = 0; i < 36; ++i)
            zeroLines << QStringLiteral("Pexa2310_OK\toccured:0\ttimestamp:0");
        QTest::newRow("all zero") << zeroBuffer() << zeroLines;
    }

    void lines()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        // Leaves a line behind on purpose: if the slot appended instead of replacing, the
        // comparison below would find one line too many.
        window->slotErrorLog(123, {"3:3:3\n"});   // replaced by the next buffer
        // The first argument, here the largest 32-bit value, must leave no trace in the lines; no
        // expected list mentions it.
        window->slotErrorLog(0xFFFFFFFFu, texts);
        // The leading :: is needed, as the test function lines() hides the helper of the same name
        // inside the class.
        QCOMPARE(::lines(browser()), expected);
    }

    // Showing the window reads the buffer (through the acquisition bracket
    // while it runs); each show reads again and replaces what is shown.
    void showReadsTheBuffer()
    {
        window->show();
        // The reply comes in later over the link, so the test polls. The two entries set in init
        // are followed by 34 filler lines, 36 in total.
        QTRY_COMPARE(::lines(browser()).size(), 2 + 34);
        QCOMPARE(::lines(browser()).at(0), QStringLiteral("Pexa2310_ERROR_PROTOCOL_COMMAND_FAILED\toccured:5\ttimestamp:256"));
        QCOMPARE(diagnosticRequests(), QStringList{"DE 0001"});

        device->setErrorBuffer(78, {{0x3020, 2, 9}});
        window->hide();
        window->show();
        // The count is already 36 from the first show, so waiting for it would prove nothing; the
        // first line is what changes. value(0) gives an empty string for an empty list, where
        // at(0) would assert.
        QTRY_COMPARE(::lines(browser()).value(0),
                     QStringLiteral("Pexa2310_ERROR_PROTOCOL_FRAME_CHECKSUM\toccured:2\ttimestamp:9"));
        QCOMPARE(::lines(browser()).size(), 36);
        // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
        // comma inside the braces.
        QCOMPARE(diagnosticRequests(), (QStringList{"DE 0001", "DE 0001"}));
    }

    void refreshReads()
    {
        // The window is not shown in this test, so the single DE 0001 can only come from the
        // button.
        QTest::mouseClick(window->findChild<QPushButton *>("pushButtonRefresh"), Qt::LeftButton);
        QTRY_COMPARE(::lines(browser()).size(), 36);
        QCOMPARE(diagnosticRequests(), QStringList{"DE 0001"});
    }

    // Clear resets first and reads after, so the emptied buffer is shown.
    void clearResetsThenReads()
    {
        // Puts an error line in the browser first, so that the zero line awaited below has to come
        // from the read after the reset.
        window->slotErrorLog(0, {"12307:5:256\n"});
        QTest::mouseClick(window->findChild<QPushButton *>("pushButtonClear"), Qt::LeftButton);
        // The list is compared in order, so a read sent ahead of the reset would fail here. The
        // lines are awaited separately, because a request is seen before its reply is shown.
        QTRY_COMPARE(diagnosticRequests(), (QStringList{"DE 0000", "DE 0001"}));
        QTRY_COMPARE(::lines(browser()).value(0), QStringLiteral("Pexa2310_OK\toccured:0\ttimestamp:0"));
        QCOMPARE(::lines(browser()).size(), 36);
        QVERIFY(device->errorBuffer().isEmpty());
    }
};

// The window is a widget, so this needs the main function that creates a QApplication.
QTEST_MAIN(tst_errorlog)
#include "tst_errorlog.moc"
