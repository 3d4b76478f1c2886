// The About window: its form, the HTML texts before and after a sensor is
// shown, the version formats, the address row per product, the firmware
// button's two roads and the address "set" without and with a connection
// (the simulated sensor over a pty, reached by the real protocol object).
#include <QtTest>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <memory>

#include "aboutdialog.h"
#include "pexa2310_rs232_read.h"
#include "qtwarningguard.h"
#include "simlinkfixture.h"

namespace {

using Protocol = Pexa2310_RS232_Read;

// The label text is compared as a whole, so the blanks inside these two constants count. Between
// them stands either the sentence for no sensor or the identity table.
const QString heading = QStringLiteral("<h2> Pexa-GUI </h2><hr /><h3> Sensor </h3><p>");
const QString programPart = QStringLiteral(
    "<h3>Graphical User Interface</h3><p><table><tr><td width=50%> GUI Version  </td><td>1.252 </td></tr>"
    "<tr><td> Revision  </td><td>5166 </td></tr></table>");

// Gives a parameter block in which everything but the product code is zero, so a test sets only
// the fields it looks at.
Pexa2310_parameter_t block(int productCode)
{
    Pexa2310_parameter_t p;
    std::memset(&p, 0, sizeof p);
    p.productCode = quint16(productCode);
    return p;
}

} // namespace

// Drives one About dialog, with one simulated sensor behind it, through all tests. Both are made
// once in initTestCase, so state carries over and the order of the methods matters. formAsBuilt
// has to come before the first showSensorInformation, which replaces the text for no sensor. The
// tests without a connection come before connectAndWait, and the address write at the end uses the
// connection made there.
class tst_aboutdialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The guard comes first, so that it already exists while the fixture and the dialog are
        // built.
        m_guard.reset(new QtWarningGuard);
        m_fixture.reset(new SimLinkFixture(2330, 50));
        QVERIFY2(m_fixture->started(), qPrintable(m_fixture->error()));
        m_about.reset(new AboutDialog(m_fixture->link()));
    }

    // QtTest calls this after each test method and each data row, so a caught warning is reported
    // close to the test that caused it.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        // Taken down in the reverse order of construction: the dialog was given the fixture's link
        // and must go before it.
        m_about.reset();
        m_fixture.reset();
        m_guard.reset();
    }

    void formAsBuilt()
    {
        AboutDialog *a = m_about.get();
        QVERIFY(a->isWindow());
        QVERIFY(!a->parent());
        QVERIFY(!a->isVisible());
        QCOMPARE(a->windowTitle(), QStringLiteral("Sensor/GUI Information"));
        QVERIFY(!a->windowIcon().isNull());
        QCOMPARE(a->layout()->sizeConstraint(), QLayout::SetFixedSize);
        QCOMPARE(button("pushButtonFirmwareUpdate")->text(), QStringLiteral("Firmware Update"));
        QCOMPARE(button("closeButton")->text(), QStringLiteral("Close"));
        QCOMPARE(button("pushButtonSensorAddress")->text(), QStringLiteral("set"));
        QCOMPARE(label("labelAddress")->text(), QStringLiteral("Address (RS485)"));
        QCOMPARE(button("pushButtonFirmwareUpdate")->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label("labelAddress")->font().family(), QStringLiteral("Tahoma"));
        QSpinBox *spin = spinBox();
        QCOMPARE(spin->minimum(), 2);
        QCOMPARE(spin->maximum(), 255);
        spin->setValue(1);
        QCOMPARE(spin->value(), 2);   // address 1 cannot be entered

        // The logo stands upright and fits its label; both labels open links.
        const QPixmap logo = label("Pexa_Label")->pixmap(Qt::ReturnByValue);
        QVERIFY(!logo.isNull());
        QVERIFY(logo.height() > 2 * logo.width());
        QVERIFY(logo.width() <= label("Pexa_Label")->width());
        QVERIFY(logo.height() <= label("Pexa_Label")->height());
        for (const char *name : {"Pexa_Label", "linkLabel"}) {
            QVERIFY(label(name)->openExternalLinks());
            QCOMPARE(label(name)->textInteractionFlags(), Qt::LinksAccessibleByMouse);
        }
        QVERIFY(label("linkLabel")->text().contains(QLatin1String("<a href=")));

        QCOMPARE(label("text_label")->text(), heading + QStringLiteral("Still no Sensor connected") + programPart);
    }

    void identityTable()
    {
        Pexa2310_parameter_t p = block(2330);
        p.bootloaderVersion = T_VERSIONINFO{1, 2, 1};
        p.firmwareVersion = T_VERSIONINFO{1, 9, 4};
        p.dspHardwareVersion = T_VERSIONINFO{2, 5, 6};
        p.rfeHardwareVersion = T_VERSIONINFO{3, 14, 0};
        // Above 2147483647, the largest signed 32-bit number, so a serial number shown as a signed
        // value would come out negative.
        p.serialNumber = 4000000001u;
        m_about->showSensorInformation(p);
        QVERIFY(m_about->isVisible());
        const QString table = QStringLiteral(
            "<table>"
            "<tr><td> Bootloader  </td><td>1.2 </td></tr>"
            "<tr><td width=50% > Firmware  </td><td>1.009 </td></tr>"
            "<tr><td> DSP Hardware  </td><td>2.5 </td></tr>"
            "<tr><td> RFE Hardware  </td><td>3.14 </td></tr>"
            "<tr><td> Product Info  </td><td>2330 </td></tr>"
            "<tr><td> Serial Number  </td><td>4000000001 </td></tr>"
            "</table></p>");
        const QString text = label("text_label")->text();
        // Only the beginning is compared exactly; of the notice behind it, the next check asks no
        // more than that it is there.
        QVERIFY2(text.startsWith(heading + table + programPart), qPrintable(text));
        QVERIFY(text.size() > (heading + table + programPart).size());   // the notice follows
        m_about->close();
    }

    void versionFormats_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("fixpoint");
        QTest::addColumn<QString>("text");
        // Firmware: the minor number is filled up to three digits but never cut, and the fixpoint
        // is ignored, as 2/0 with fixpoint 7 gives "2.000".
        QTest::newRow("firmware 1/9") << "firmware" << 1 << 9 << 0 << "1.009";
        QTest::newRow("firmware 1/310") << "firmware" << 1 << 310 << 0 << "1.310";
        QTest::newRow("firmware 2/0") << "firmware" << 2 << 0 << 7 << "2.000";
        QTest::newRow("firmware 12/1234 not cut") << "firmware" << 12 << 1234 << 0 << "12.1234";
        QTest::newRow("firmware 65535/65535") << "firmware" << 65535 << 65535 << 0 << "65535.65535";
        // Hardware: major and minor are joined as they are, without filling zeros; the fixpoint 9
        // of the next row leaves no trace.
        QTest::newRow("DSP 2/5") << "hardware" << 2 << 5 << 0 << "2.5";
        QTest::newRow("DSP 10/12") << "hardware" << 10 << 12 << 9 << "10.12";
        // Bootloader: the minor number is divided by ten to the power of the fixpoint and added to
        // the major. So 1,2,1 is 1 + 2/10 = 1.2, and 2,1234,3 is 2 + 1.234 = 3.234. With fixpoint
        // 0 the minor counts in full: 3 + 5 = 8.
        QTest::newRow("bootloader 1,2,1") << "bootloader" << 1 << 2 << 1 << "1.2";
        QTest::newRow("bootloader 1,0,0") << "bootloader" << 1 << 0 << 0 << "1";
        QTest::newRow("bootloader 1,25,2") << "bootloader" << 1 << 25 << 2 << "1.25";
        QTest::newRow("bootloader 3,5,0 adds") << "bootloader" << 3 << 5 << 0 << "8";
        QTest::newRow("bootloader 2,1234,3") << "bootloader" << 2 << 1234 << 3 << "3.234";
        QTest::newRow("bootloader 0,0,0") << "bootloader" << 0 << 0 << 0 << "0";
        // 1 + 1/10^9 is 1.000000001, which six significant digits show as "1".
        QTest::newRow("bootloader 1,1,9 below six digits") << "bootloader" << 1 << 1 << 9 << "1";
    }

    void versionFormats()
    {
        QFETCH(QString, kind);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, fixpoint);
        QFETCH(QString, text);
        // The casts are needed because braces refuse to narrow an int; 65535 in the table is the
        // largest value a field can hold.
        const T_VERSIONINFO v{quint16(major), quint16(minor), quint16(fixpoint)};
        if (kind == QLatin1String("firmware"))
            QCOMPARE(AboutDialog::firmwareVersionText(v), text);
        else if (kind == QLatin1String("hardware"))
            QCOMPARE(AboutDialog::hardwareVersionText(v), text);
        else
            QCOMPARE(AboutDialog::bootloaderVersionText(v), text);
    }

    void addressRow_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("shown");
        for (int code : {2320, 2330, 2390, 2410, 2430, 2440, 8630, 8640, 8650, 8660, 8670, 8680, 8710, 8830})
            QTest::newRow(qPrintable(QString::number(code))) << code << true;
        // Neighbouring codes differ (2330 has the row, 2340 does not), so the choice goes by
        // single codes and not by a range.
        for (int code : {2310, 2340, 2380, 2420, 9150, 5520, 2, 0, 9999})
            QTest::newRow(qPrintable(QString::number(code))) << code << false;
    }

    void addressRow()
    {
        QFETCH(int, product);
        QFETCH(bool, shown);
        m_about->showSensorInformation(block(product));
        // isVisible() is true only while the dialog itself is shown, so these checks must come
        // before close().
        QCOMPARE(label("labelAddress")->isVisible(), shown);
        QCOMPARE(spinBox()->isVisible(), shown);
        QCOMPARE(button("pushButtonSensorAddress")->isVisible(), shown);
        m_about->close();
    }

    void deviceAddressReadBackBlocksSignals()
    {
        QSignalSpy changed(spinBox(), qOverload<int>(&QSpinBox::valueChanged));
        m_about->slotGetDeviceAddress(77);
        QCOMPARE(spinBox()->value(), 77);
        // The count means something only if the box held another value before, as setting an equal
        // value emits nothing anyway.
        QCOMPARE(changed.count(), 0);
    }

    void closeHidesOnly()
    {
        // The QPointer turns null if closing deletes the dialog, which the last check would
        // notice.
        QPointer<AboutDialog> about(m_about.get());
        m_about->showSensorInformation(block(2330));
        QTest::mouseClick(button("closeButton"), Qt::LeftButton);
        QVERIFY(!m_about->isVisible());
        QVERIFY(about);
    }

    // --- Not connected ---------------------------------------------------------------

    void firmwareButtonWithoutConnectionTakesTheFirstStage()
    {
        // Holds only as long as no earlier test has connected the fixture.
        QVERIFY(!m_fixture->link()->comPortConnected.load());
        QSignalSpy update(m_about.get(), &AboutDialog::signalFirmwareUpdate);
        QSignalSpy firstStage(m_about.get(), &AboutDialog::signalActionFirstStageFirmwareUpdate);
        m_about->showSensorInformation(block(9999));
        QPushButton *b = button("pushButtonFirmwareUpdate");
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);   // disabled now: no second request
        QCOMPARE(firstStage.count(), 1);
        QCOMPARE(update.count(), 0);
        QVERIFY(!b->isEnabled());
        // Showing the dialog again enables the button that the first click had disabled.
        m_about->showSensorInformation(block(9999));
        QVERIFY(b->isEnabled());
        m_about->close();
    }

    // Even with commands let through by the link, "set" waits for a connection.
    void setAddressWithoutConnectionSendsNothing()
    {
        Protocol *link = m_fixture->link();
        m_fixture->thread().run([link] { link->slotSynchronisationGuiHw(true); });
        // Makes sure that the link would accept a command, so that the zero frames below come from
        // the missing connection alone.
        QVERIFY(link->commandsAllowed());
        QSignalSpy frames(link, &Protocol::signalCommandQueueAddCommand);
        m_about->showSensorInformation(block(2330));
        spinBox()->setValue(42);
        QTest::mouseClick(button("pushButtonSensorAddress"), Qt::LeftButton);
        QCOMPARE(frames.count(), 0);
        QCOMPARE(spinBox()->value(), 42);
        // Switches the commands off again, so that the following tests do not inherit the
        // permission.
        m_fixture->thread().run([link] { link->slotSynchronisationGuiHw(false); });
        m_about->close();
    }

    // --- Connected -------------------------------------------------------------------

    void firmwareButtonWhenConnectedAsksForTheBootMode()
    {
        // The connection is left open on purpose for the address test that follows.
        QVERIFY(m_fixture->connectAndWait());
        QVERIFY(m_fixture->link()->comPortConnected.load());
        QSignalSpy update(m_about.get(), &AboutDialog::signalFirmwareUpdate);
        QSignalSpy firstStage(m_about.get(), &AboutDialog::signalActionFirstStageFirmwareUpdate);
        m_about->showSensorInformation(block(2330));
        QTest::mouseClick(button("pushButtonFirmwareUpdate"), Qt::LeftButton);
        QCOMPARE(update.count(), 1);
        QCOMPARE(firstStage.count(), 0);
        QVERIFY(!button("pushButtonFirmwareUpdate")->isEnabled());
        m_about->close();
    }

    // "set" writes the address, reads it back, and the box shows what the
    // sensor answers, not what was typed.
    void setAddressWritesAndShowsTheReadBack()
    {
        Protocol *link = m_fixture->link();
        SimSensor &sensor = m_fixture->sensor();
        m_fixture->thread().run([link] { link->slotSynchronisationGuiHw(true); });
        // Wires the read-back to the box; without this the sensor's answer would not reach the
        // dialog in this test.
        QObject::connect(link, &Protocol::signalDeviceAddress, m_about.get(), &AboutDialog::slotGetDeviceAddress);
        // This sensor acknowledges the write but keeps its address (128).
        sensor.setReply(0xD3, 0x0001, QList<QByteArray>{sensor.sd2Reply(0xD3, QByteArray())});
        // Drops the requests logged so far, so that entries 0 and 1 below are the two that the
        // click causes.
        sensor.clearRequests();
        m_about->showSensorInformation(block(2330));
        spinBox()->setValue(42);

        QTest::mouseClick(button("pushButtonSensorAddress"), Qt::LeftButton);

        QVERIFY(sensor.waitForRequests(2, 5000));
        const QList<SimRequestRecord> log = sensor.requests();
        // The write (0xD3) must come before the read (0xD2), both with sub code 1; the other way
        // round the box would show the address from before the write.
        QCOMPARE(int(log.at(0).frame.fc), 0xD3);
        QCOMPARE(log.at(0).frame.subCode(), 0x0001);
        // Behind the first two data bytes stands the address as two bytes, high byte first: 42 is
        // 00 2a.
        QCOMPARE(log.at(0).frame.data.mid(2), QByteArray::fromHex("002a"));
        QCOMPARE(int(log.at(1).frame.fc), 0xD2);
        QCOMPARE(log.at(1).frame.subCode(), 0x0001);
        // The answer may come after the request was logged, so this keeps the event loop running
        // until the box changes from 42 to 128 or the time is up.
        QTRY_COMPARE(spinBox()->value(), 128);
        m_about->close();
    }

private:
    // These look widgets up by object name and give null for a name the form does not have, so a
    // widget renamed there must be renamed in the tests too.
    QPushButton *button(const char *name) { return m_about->findChild<QPushButton *>(QLatin1String(name)); }
    QLabel *label(const char *name) { return m_about->findChild<QLabel *>(QLatin1String(name)); }
    QSpinBox *spinBox() { return m_about->findChild<QSpinBox *>(QStringLiteral("spinBoxSensorAddress")); }

    // Declared in the order of construction: should cleanupTestCase not get to its end, the
    // members are still destroyed dialog first and guard last.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<SimLinkFixture> m_fixture;
    std::unique_ptr<AboutDialog> m_about;
};

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(tst_aboutdialog)
#include "tst_aboutdialog.moc"
