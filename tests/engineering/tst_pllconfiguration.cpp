// The PLL window without a sensor: the command-file parser, the form (names,
// texts, grid positions, enabled states, LEDs) and a screenshot, the mask
// buttons and their LEDs, the look after a lost connection, and the
// modality that lets its own port dialog take input. The window's link
// thread runs in every test; nothing is connected.
#include <QtTest>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "comport_dialog.h"
#include "pllconfiguration.h"
#include "pllwindowprobes.h"
#include "qledindicator.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"

// The list type is used as a test data column and fetched again with QFETCH, which needs it as a
// meta type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<PllSpiLine>)

namespace {

// The number in the name is the value of the bit and not its index, so pushButton32 switches bit
// 5. Clicking the whole list once gives 0xff. pushButton0 clears the mask and is not part of the
// list.
const QStringList bitButtons = {"pushButton1", "pushButton2", "pushButton4", "pushButton8",
                                "pushButton16", "pushButton32", "pushButton64", "pushButton128"};

// Builds an expected line from plain ints, so the tables can write 0xFF or 24 without casts. The
// first argument is the number of bits, which is eight times the count in the file.
PllSpiLine spi(int bits, int b1, int b2, int b3, int b4)
{
    PllSpiLine l;
    l.bits = quint8(bits);
    l.b1 = quint8(b1);
    l.b2 = quint8(b2);
    l.b3 = quint8(b3);
    l.b4 = quint8(b4);
    return l;
}

// A disabled button ignores the click. Apart from "connect", the buttons used here work only after
// report(window, true).
void click(QWidget *window, const QString &button)
{
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

// The connection report of the window's link, as the link delivers it.
void report(pllConfiguration &window, bool connected)
{
    // The slot is called by its name and signature, so renaming it breaks this at run time and not
    // in the compiler. The direct connection runs it before the call returns, and the tests can
    // look at the widgets right away.
    QVERIFY(QMetaObject::invokeMethod(&window, "slotComPortConnected", Qt::DirectConnection,
                                      Q_ARG(bool, connected), Q_ARG(bool, true)));
}

} // namespace

// The tests drive the real window through its named child widgets. report() plays the part of the
// link and click() that of the user, while ledColour() and maskLook() read the LEDs back. The
// command parser is a free function and is tested without a window. Where a message box or file
// dialog is expected, a ScriptedDialogs object is created before the window and records what was
// shown.
class tst_pllconfiguration : public QObject
{
    Q_OBJECT

private slots:
    // A line counts when it splits into exactly seven fields at the semicolons. The first is a
    // decimal count that is multiplied by 8, the next four are hexadecimal bytes, and the last two
    // have no effect on the result. A field that cannot be read gives 0 and does not drop the
    // line.
    void parser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<PllSpiLine>>("lines");
        QTest::newRow("seven fields, two empty; four fields skipped")
            << "3;12;34;56;78;;\n1;ab;0;0\n" << QList<PllSpiLine>{spi(24, 0x12, 0x34, 0x56, 0x78)};
        // 40 times 8 is 320, of which the low 8 bits are 320 - 256 = 64. In the same way 1ff keeps
        // only ff.
        QTest::newRow("counts and bytes cut to 8 bits")
            << "40;1ff;0;0;0;;" << QList<PllSpiLine>{spi(64, 0xFF, 0, 0, 0)};
        // The last two fields hold letters in the second line, and the result is the same as with
        // empty ones.
        QTest::newRow("CR LF ends")
            << "1;a;b;c;d;;\r\n2;1;2;3;4;x;y\r\n" << QList<PllSpiLine>{spi(8, 10, 11, 12, 13), spi(16, 1, 2, 3, 4)};
        QTest::newRow("LF ends, no end on the last line")
            << "1;a;b;c;d;;\n2;1;2;3;4;;" << QList<PllSpiLine>{spi(8, 10, 11, 12, 13), spi(16, 1, 2, 3, 4)};
        QTest::newRow("not hexadecimal counts as 0")
            << "1;zz;0;0;0;;" << QList<PllSpiLine>{spi(8, 0, 0, 0, 0)};
        QTest::newRow("empty data field counts as 0")
            << "1;;0;0;0;;" << QList<PllSpiLine>{spi(8, 0, 0, 0, 0)};
        // The letter a would be a valid hexadecimal digit, but the count is read as decimal and so
        // becomes 0.
        QTest::newRow("count not decimal counts as 0")
            << "a;1;2;3;4;;" << QList<PllSpiLine>{spi(0, 1, 2, 3, 4)};
        // The third line consists of six semicolons, which makes seven empty fields. It is
        // therefore accepted as a line of zeros, while the first two are skipped.
        QTest::newRow("six and eight fields skipped")
            << "1;2;3;4;5;\n1;2;3;4;5;6;7;8\n;;;;;;" << QList<PllSpiLine>{spi(0, 0, 0, 0, 0)};
        QTest::newRow("nothing of seven fields") << "hello\n\n1;2;3\r\n" << QList<PllSpiLine>{};
        QTest::newRow("empty") << "" << QList<PllSpiLine>{};
    }

    void parser()
    {
        QFETCH(QString, text);
        QFETCH(QList<PllSpiLine>, lines);
        const QList<PllSpiLine> got = parsePllCommandFile(text);
        // The sizes are compared first. On a difference the test ends here, so lines.at(i) below
        // stays within the list.
        QCOMPARE(got.size(), lines.size());
        for (int i = 0; i < got.size(); ++i) {
            const PllSpiLine &g = got.at(i);
            // The message prints the parsed values, because a failed comparison of two structs
            // would not say which field is wrong.
            QVERIFY2(g == lines.at(i), qPrintable(QStringLiteral("line %1: %2;%3;%4;%5;%6").arg(i)
                                                      .arg(g.bits).arg(g.b1).arg(g.b2).arg(g.b3).arg(g.b4)));
        }
    }

    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("cell");   // row, column, row span, column span
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Puts the name in twice, once as the row's tag in the log and once as the data that
        // form() uses to find the widget.
        auto row = [](const char *name, const char *kind, QList<int> cell, const char *text, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << cell
                                << QString::fromUtf8(text) << enabled;
        };
        row("label", "QLabel", {0, 0, 1, 2}, "RLM-530", true);
        row("buttonConnect", "QPushButton", {1, 0, 1, 1}, "connect", true);
        row("LedConnected", "QLedIndicator", {1, 1, 1, 1}, "", true);
        row("line_2", "QFrame", {2, 0, 1, 2}, "", true);
        // The buttons that send something start disabled, as there is no connection yet; "connect"
        // is the one button that is enabled.
        row("buttonSend", "QPushButton", {3, 0, 1, 1}, "send file", false);
        row("LedSendFile", "QLedIndicator", {3, 1, 1, 1}, "", true);
        row("line", "QFrame", {4, 0, 1, 2}, "", true);
        row("pushButton0", "QPushButton", {5, 0, 1, 1}, "Clear", false);
        row("Led0", "QLedIndicator", {5, 1, 1, 1}, "", true);
        // The order is that of the bits: "SPI-OFF" is bit 0 and "PLL enable" is bit 7.
        const char *texts[] = {"SPI-OFF", "LNA", "TX2", "H-Power", "TX1", "VCO", "OPEN-Loop", "PLL enable"};
        for (int bit = 0; bit < 8; ++bit) {
            // Bit 5, for example, gives pushButton32 and Led32 in grid row 6 + 5 = 11. The names
            // are kept in variables so that the pointers handed to row() stay valid during the
            // call.
            const QByteArray button = "pushButton" + QByteArray::number(1 << bit);
            const QByteArray led = "Led" + QByteArray::number(1 << bit);
            row(button.constData(), "QPushButton", {6 + bit, 0, 1, 1}, texts[bit], false);
            row(led.constData(), "QLedIndicator", {6 + bit, 1, 1, 1}, "", true);
        }
        row("pushButtonSendCsPoti", "QPushButton", {14, 0, 1, 1}, "send", false);
        row("labelCsPoti", "QLabel", {14, 1, 1, 1}, "0x00", true);
        row("labelCsPotiSuccess", "QLabel", {15, 1, 1, 1}, "status pending", true);
    }

    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QList<int>, cell);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        pllConfiguration window;
        auto *grid = child<QGridLayout>(&window, "gridLayout_3");
        QWidget *w = child<QWidget>(&window, name);
        QVERIFY(grid && w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        // The values start at -1 and stay there if the widget is not in this grid, so the
        // comparison with the expected cell then fails.
        int r = -1, c = -1, rs = -1, cs = -1;
        grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        QCOMPARE((QList<int>{r, c, rs, cs}), cell);
        QCOMPARE(w->isEnabled(), enabled);
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), text);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        }
        // QLabel is derived from QFrame, so the cast alone would also pick the labels. The check
        // of the kind limits this part to the two separator lines.
        if (auto *frame = qobject_cast<QFrame *>(w); frame && kind == QLatin1String("QFrame")) {
            QCOMPARE(frame->frameShape(), QFrame::HLine);
            QCOMPARE(frame->frameShadow(), QFrame::Sunken);
        }
        if (auto *led = qobject_cast<QLedIndicator *>(w)) {
            QVERIFY(!led->isCheckable());
            QCOMPARE(led->minimumSize(), QSize(25, 25));
            // The mask is 0 at the start. Led0 is green for an empty mask, and Led1 works the
            // other way round from the LEDs of the higher bits: it is green while bit 0 is not
            // set.
            const bool green = name == QLatin1String("Led0") || name == QLatin1String("Led1");
            QCOMPARE(ledColour(&window, name), QString::fromLatin1(green ? "green" : "red"));
        }
    }

    void windowFrame()
    {
        // The guard is created before the window, so that warnings from the window's construction
        // are caught too.
        QtWarningGuard guard;
        pllConfiguration window;
        QCOMPARE(window.objectName(), QStringLiteral("pllConfiguration"));
        QCOMPARE(window.windowTitle(), QStringLiteral("PLL Configuration"));
        QCOMPARE(window.size(), QSize(332, 389));
        // The resource is checked apart from the icon, so a failure tells whether the picture is
        // absent or the window does not use it.
        QVERIFY(QFile::exists(QStringLiteral(":/pictures/Pexa.ico")));
        QVERIFY(!window.windowIcon().pixmap(QSize(32, 32)).isNull());
        QVERIFY(window.isWindow());
        auto *box = child<QVBoxLayout>(&window, "verticalLayout");
        // The outer layout holds the grid and nothing else, which makes the cells checked in
        // form() the whole arrangement of the window.
        QVERIFY(box && box->count() == 1 && box->itemAt(0)->layout() == child<QGridLayout>(&window, "gridLayout_3"));
        const QFont title = child<QLabel>(&window, "label")->font();
        QCOMPARE(title.pointSize(), 10);
        QVERIFY(title.bold());
        // Only the window's own widgets are its children: the port dialog stands alone.
        QVERIFY(window.findChildren<COMPort_Dialog *>().isEmpty());
        QCOMPARE(guard.caught(), QStringList());
    }

    // Offscreen pictures of the window for the developer to look at.
    void screenshot()
    {
        pllConfiguration window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString dir = QCoreApplication::applicationDirPath();
        QVERIFY(window.grab().save(dir + QStringLiteral("/pllconfiguration-start.png")));
        // The buttons have to be enabled before the clicks. The three bits then add up to 1 + 32 +
        // 128 = 161, which is 0xa1.
        report(window, true);
        click(&window, "pushButton1");
        click(&window, "pushButton32");
        click(&window, "pushButton128");
        QVERIFY(window.grab().save(dir + QStringLiteral("/pllconfiguration-mask.png")));
    }

    // The clicks switch single bits on and off, and the label shows the mask that results. In the
    // look, Led0 is green only for mask 0 and Led1 is green while bit 0 is clear. For 0x12, bits 1
    // and 4 are set, so Led1, Led2 and Led16 are green.
    void maskButtons_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("look");   // Led0, Led1, Led2 ... Led128
        QTest::newRow("SPI-OFF twice") << QStringList{"pushButton1", "pushButton1"} << "0x0"
                                       << "g g r r r r r r r";
        QTest::newRow("SPI-OFF and PLL enable") << QStringList{"pushButton1", "pushButton128"} << "0x81"
                                                << "r r r r r r r r g";
        QTest::newRow("LNA and TX1") << QStringList{"pushButton2", "pushButton16"} << "0x12"
                                     << "r g g r r g r r r";
        QTest::newRow("every bit") << bitButtons << "0xff" << "r r g g g g g g g";
        QTest::newRow("Clear after toggles") << QStringList{"pushButton1", "pushButton4", "pushButton64", "pushButton0"}
                                             << "0x0" << "g g r r r r r r r";
        // The mask goes from 0x8 to 0 and then to 0x4, so the bit set before Clear must not come
        // back.
        QTest::newRow("a bit after Clear") << QStringList{"pushButton8", "pushButton0", "pushButton4"} << "0x4"
                                           << "r g r g r r r r r";
    }

    void maskButtons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, label);
        QFETCH(QString, look);
        pllConfiguration window;
        report(window, true);
        for (const QString &name : clicks)
            click(&window, name);
        // After a click the label has no leading zeros, as in "0x4". The "0x00" expected in form()
        // is only the text it starts with.
        QCOMPARE(child<QLabel>(&window, "labelCsPoti")->text(), label);
        QCOMPARE(maskLook(&window), look);
    }

    // A lost connection: the box, the controls off, the cleared look with a
    // red summary LED; the mask's label stays and so does the mask.
    void lostConnectionLook()
    {
        // The loss of the connection brings up a message box. The object has to exist by then, so
        // that the box is recorded in its list.
        ScriptedDialogs dialogs;
        pllConfiguration window;
        report(window, true);
        QCOMPARE(ledColour(&window, "LedConnected"), QStringLiteral("green"));
        for (const QString &name : pllControls())
            QVERIFY2(child<QWidget>(&window, name)->isEnabled(), qPrintable(name));
        // Bit 1 and bit 7 give 0x02 + 0x80 = 0x82, the value that the label must still show after
        // the loss.
        click(&window, "pushButton2");
        click(&window, "pushButton128");

        report(window, false);
        QCOMPARE(dialogs.messages.size(), 1);
        const DialogMessage m = dialogs.messages.at(0);
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.text, QStringLiteral("Connection Failure"));
        QCOMPARE(m.informativeText, QStringLiteral("Connection to Sensor not possible or lost.\n"
                                                   "Please check cable, reset Sensor and connect again"));
        QCOMPARE(ledColour(&window, "LedConnected"), QStringLiteral("red"));
        for (const QString &name : pllControls())
            QVERIFY2(!child<QWidget>(&window, name)->isEnabled(), qPrintable(name));
        QVERIFY(child<QWidget>(&window, "buttonConnect")->isEnabled());
        // This is the look of an empty mask except for Led0, which is red here and would be green
        // after Clear. The LEDs therefore do not show the mask at this point.
        QCOMPARE(maskLook(&window), QStringLiteral("r g r r r r r r r"));
        QCOMPARE(child<QLabel>(&window, "labelCsPoti")->text(), QStringLiteral("0x82"));

        // Enabling again changes no LED; the next toggle starts from the kept mask.
        report(window, true);
        QCOMPARE(maskLook(&window), QStringLiteral("r g r r r r r r r"));
        // The click takes bit 1 out of the kept mask: 0x82 becomes 0x80. Had the mask been cleared
        // with the LEDs, the label would now show 0x2.
        click(&window, "pushButton2");
        QCOMPARE(child<QLabel>(&window, "labelCsPoti")->text(), QStringLiteral("0x80"));
    }

    // The window's own port dialog takes input while both are shown.
    void notModal()
    {
        pllConfiguration window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(&window, "buttonConnect");
        COMPort_Dialog *dialog = nullptr;
        // The dialog has no parent, so it cannot be found among the window's children and is
        // looked up in the list of top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<COMPort_Dialog *>(w))
                dialog = d;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->parentWidget());
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QVERIFY(!dialog->isModal());
        // Neither of the two windows may be modal, since a modal one would keep the other from
        // getting input.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        dialog->close();
    }

    // Nothing is asked and nothing sent while no file is chosen or found.
    void fileNotChosen_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("missing") << QStringLiteral("/nonexistent/pll/commands.txt");
        QTest::newRow("a folder") << QDir::tempPath();
    }

    void fileNotChosen()
    {
        QFETCH(QString, answer);
        ScriptedDialogs dialogs;
        pllConfiguration window;
        report(window, true);
        // The answer has to be ready before the click, because the click opens the file dialog and
        // needs its result at once.
        dialogs.answerFileName(answer);
        click(&window, "buttonSend");
        // Comparing whole lists also checks the number of dialogs: exactly one was opened, with
        // this caption and with no filter.
        QCOMPARE(dialogs.fileCaptions, QStringList{"Choose command file"});
        QCOMPARE(dialogs.fileFilters, QStringList{QString()});
        QCOMPARE(ledColour(&window, "LedSendFile"), QStringLiteral("red"));
        // The button stays usable, so the user can try again with another file without connecting
        // anew.
        QVERIFY(child<QWidget>(&window, "buttonSend")->isEnabled());
        QVERIFY(dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(tst_pllconfiguration)
#include "tst_pllconfiguration.moc"
