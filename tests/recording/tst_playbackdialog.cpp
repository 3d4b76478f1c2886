// The playback window (form, its signals, play/pause, the cancel box, the
// boxes for a file that is no log and for an empty recording) with scripted
// dialogs, and two runs with the real Qt dialogs closed by a timer: the
// playback window's file dialog and box, and the recorder's save dialog.
#include "pexa2310_playback.h"
#include "pexa2310_recording.h"
#include "playbackdialog.h"
#include "qringbuffer.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace records;

namespace {

// Runs action on the next modal widget to appear (polled by a timer, since
// the modal dialog blocks the test until it is closed).
void whenModal(std::function<void(QWidget *)> action, QWidget *previous = nullptr)
{
    // Call this before the action that opens the dialog. The timer keeps firing inside the
    // dialog's own event loop, which is what lets action close it while the test is blocked.
    auto *poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, action, previous, started] {
        QWidget *modal = QApplication::activeModalWidget();
        // previous is the dialog that is already open when waiting for the one after it. After 10
        // seconds the polling ends without calling action, so values that action should have
        // filled in stay empty and the test's comparisons fail.
        if ((modal && modal != previous) || started->elapsed() > 10000) {
            // The poll is stopped before action runs, because action may start another event loop
            // or close the dialog and must not be called twice. The timer is inside its own signal
            // here, so it is deleted later rather than at once.
            poll->stop();
            poll->deleteLater();
            if (modal && modal != previous)
                action(modal);
        }
    });
    poll->start(20);
}

} // namespace

// Each test gets a new dialog and finds the widgets by object name. Apart from
// emptyRecordingIsToldAndPlayOffered, no playback engine is connected: the tests record the
// dialog's signals or call slotPlaybackError themselves.
class TestPlaybackDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formHasItsWidgets();
    void openCancelledOrMissingShowsPlaybackAborted_data();
    void openCancelledOrMissingShowsPlaybackAborted();
    void openValidFileEmitsAndShowsName();
    void playPauseToggles();
    void stepButtonsAndCloseEmit();
    void onlyAFileThatIsNoLogIsTold_data();
    void onlyAFileThatIsNoLogIsTold();
    void closingForgetsFileAndPlaying();
    void emptyRecordingIsToldAndPlayOffered();
    void realDialogsOfTheOpenButton();
    void realRecordToFileDialogAddsTheSuffix();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<PlayBackDialog> m_dialog;
};

void TestPlaybackDialog::init()
{
    m_tmp.reset(new QTemporaryDir);
    m_dialog.reset(new PlayBackDialog);
}

// Also runs after a failed test, so prompts installed by realRecordToFileDialogAddsTheSuffix do
// not stay in place for the tests that follow.
void TestPlaybackDialog::cleanup()
{
    m_dialog.reset();
    m_tmp.reset();
    RecorderPrompts::install(nullptr);
}

void TestPlaybackDialog::formHasItsWidgets()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Playback"));
    QCOMPARE(m_dialog->size(), QSize(338, 109));
    QVERIFY(!m_dialog->windowIcon().isNull());
    // Asking for a pixmap makes Qt load and decode the image, so this fails if the resource is
    // absent or its format cannot be read.
    QVERIFY(!QIcon(QStringLiteral(":/pictures/Pexa.ico")).pixmap(16).isNull());
    auto *name = m_dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFileName"));
    QVERIFY(name && name->isReadOnly());
    // These object names are used by the other tests too; renaming a widget in the form breaks
    // their findChild calls.
    const QList<QPair<QString, QString>> buttons = {
        {"pushButtonOpenFile", "open File"}, {"pushButtonPlayPause", "play"},   {"pushButtonRewind", "rewind"},
        {"pushButtonPreviousFrame", "<<"},   {"pushButtonNextFrame", ">>"},
    };
    for (const auto &b : buttons) {
        auto *button = m_dialog->findChild<QPushButton *>(b.first);
        QVERIFY2(button, qPrintable(b.first));
        QCOMPARE(button->text(), b.second);
    }
    auto *cycle = m_dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxCycleTime"));
    QVERIFY(cycle);
    QCOMPARE(cycle->minimum(), 0);
    QCOMPARE(cycle->maximum(), 1000);
    QCOMPARE(cycle->singleStep(), 25);
    // playPauseToggles counts on this start value for its first press.
    QCOMPARE(cycle->value(), 75);
    QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("cycle time"));
    QVERIFY(m_dialog->findChild<QFrame *>(QStringLiteral("line")));
    QVERIFY(m_dialog->findChild<QGridLayout *>(QStringLiteral("gridLayout_2")));
    QVERIFY(!m_dialog->isPlaying());
}

// An empty answer stands for a cancelled file dialog. "." resolves to the temporary folder itself,
// a path that exists but is no file, so a check for existence alone would let it through.
void TestPlaybackDialog::openCancelledOrMissingShowsPlaybackAborted_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("missing file") << "missing.log";
    QTest::newRow("a folder") << ".";
}

void TestPlaybackDialog::openCancelledOrMissingShowsPlaybackAborted()
{
    QFETCH(QString, answer);
    ScriptedDialogs dialogs;
    // For the cancelled row no file name is scripted at all.
    if (!answer.isEmpty())
        dialogs.answerFileName(m_tmp->filePath(answer));
    QSignalSpy open(m_dialog.get(), &PlayBackDialog::signalPlaybackOpenFile);
    QSignalSpy init(m_dialog.get(), &PlayBackDialog::signalInitializePlayback);
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile")), Qt::LeftButton);
    QCOMPARE(dialogs.fileCaptions, QStringList{QStringLiteral("Choose playback file")});
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(dialogs.messages.first().text, QStringLiteral("Playback aborted"));
    QCOMPARE(dialogs.messages.first().informativeText, QStringLiteral("No valid file"));
    // A refused choice must not reach the engine, so neither signal may be sent.
    QCOMPARE(open.count(), 0);
    QCOMPARE(init.count(), 0);
}

// The signals have to come in this order: the engine gets the file first, then the name is
// announced, and initialisation comes last. All three write to one list, since separate spies
// would show the counts but not the order.
void TestPlaybackDialog::openValidFileEmitsAndShowsName()
{
    const QString log = m_tmp->filePath(QStringLiteral("run.2024.log"));
    QVERIFY(writeFile(log, "<Recording/>"));
    ScriptedDialogs dialogs;
    dialogs.answerFileName(log);
    QStringList order;
    connect(m_dialog.get(), &PlayBackDialog::signalPlaybackOpenFile, this, [&](QString f) { order << "open " + f; });
    connect(m_dialog.get(), &PlayBackDialog::signalSetPlaybackFileName, this, [&](QString f) { order << "name " + f; });
    connect(m_dialog.get(), &PlayBackDialog::signalInitializePlayback, this, [&] { order << "init"; });
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile")), Qt::LeftButton);
    QCOMPARE(order, QStringList({"open " + log, "name " + log, "init"}));
    QVERIFY(dialogs.messages.isEmpty());
    // Only the last suffix is dropped, so "run.2024.log" is shown as "run.2024" and not as "run".
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFileName"))->text(), QStringLiteral("run.2024"));
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
}

// The engine's errors as they come back: error 4 after a file was handed
// over is that file not being a log; 1, 2 and 3 stay silent (5, an empty
// recording, has a test of its own with the engine).
void TestPlaybackDialog::onlyAFileThatIsNoLogIsTold_data()
{
    QTest::addColumn<bool>("handOver");
    QTest::addColumn<bool>("closeBetween");
    QTest::addColumn<QList<uint>>("errors");
    QTest::addColumn<int>("boxes");
    QTest::newRow("4 after a file") << true << false << QList<uint>{4} << 1;
    QTest::newRow("4 twice, told once") << true << false << QList<uint>{4, 4} << 1;
    QTest::newRow("4 without a file: a step before any") << false << false << QList<uint>{4} << 0;
    QTest::newRow("4 after the window was closed") << true << true << QList<uint>{4} << 0;
    QTest::newRow("frame, step back, rewind") << true << false << QList<uint>{1, 2, 3} << 0;
    QTest::newRow("empty log without a file") << false << false << QList<uint>{5} << 0;
}

void TestPlaybackDialog::onlyAFileThatIsNoLogIsTold()
{
    QFETCH(bool, handOver);
    QFETCH(bool, closeBetween);
    QFETCH(QList<uint>, errors);
    QFETCH(int, boxes);
    const QString file = m_tmp->filePath(QStringLiteral("notes.txt"));
    // The dialog hands over any existing file without looking at its content. Whether it is a log
    // is only known when the engine's error comes back, and that is played here by calling the
    // slot.
    QVERIFY(writeFile(file, "plain text"));
    ScriptedDialogs dialogs;
    if (handOver) {
        dialogs.answerFileName(file);
        QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile")), Qt::LeftButton);
    }
    if (closeBetween)
        m_dialog->close();
    for (uint e : errors)
        m_dialog->slotPlaybackError(e);
    QCOMPARE(dialogs.messages.size(), boxes);
    if (boxes) {
        const DialogMessage &m = dialogs.messages.first();
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.text, QStringLiteral("Playback aborted"));
        QCOMPARE(m.informativeText, QStringLiteral("notes is not a valid recording log"));
        // The refused name is removed from the window, unlike that of an empty recording, which
        // stays.
        QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFileName"))->text(), QString());
    }
}

// Closing ends playback in the engine: the window shows no file and "play".
void TestPlaybackDialog::closingForgetsFileAndPlaying()
{
    const QString log = m_tmp->filePath(QStringLiteral("run.log"));
    QVERIFY(writeFile(log, "<Recording/>"));
    ScriptedDialogs dialogs;
    dialogs.answerFileName(log);
    auto *button = m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPlayPause"));
    auto *name = m_dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFileName"));
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile")), Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("pause"));
    QCOMPARE(name->text(), QStringLiteral("run"));

    m_dialog->close();
    QVERIFY(!m_dialog->isPlaying());
    QCOMPARE(button->text(), QStringLiteral("play"));
    QCOMPARE(name->text(), QString());
    QSignalSpy play(m_dialog.get(), &PlayBackDialog::signalPlaybackPlay);
    m_dialog->show();
    // Had the playing state outlived the close, this press would send pause and the play count
    // would stay 0.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(play.count(), 1);   // the first press after closing plays
}

// A recording of its header only (a start and an immediate stop leave one):
// with the engine as the main window connects it, "play" gives the "Playback
// aborted" box naming the file and offers "play" again, each time; stepping
// forward tells it too. The file stays chosen.
void TestPlaybackDialog::emptyRecordingIsToldAndPlayOffered()
{
    const QString log = m_tmp->filePath(QStringLiteral("20240102_030405.log"));
    QVERIFY(writeFile(log, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Recording date=\"2024_01_02_03:04:05\">\n"
                           "    <ProductInformation ProductCode=\"2310\"/>\n"
                           "    <Channel ActiveChannel=\"2\"/>\n"
                           "    <ThresholdAlpha ActiveThresholdAlpha=\"12.3\"/>\n"
                           "</Recording>\n"));
    // Declared before the engine, so that it is destroyed after the engine that was given its
    // address.
    qRingBuffer ring(70000);
    Pexa2310_playBack engine(QThread::currentThread(), &ring);
    PlayBackDialog *dialog = m_dialog.get();
    // Only the connections this test needs are made; stepping back, rewinding and closing do not
    // reach the engine here.
    connect(dialog, &PlayBackDialog::signalPlaybackOpenFile, &engine, &Pexa2310_playBack::slotPlaybackOpenFile);
    connect(dialog, &PlayBackDialog::signalPlaybackGetNextFrame, &engine, &Pexa2310_playBack::slotPlaybackGetNextFrame);
    connect(dialog, &PlayBackDialog::signalPlaybackPlay, &engine, &Pexa2310_playBack::slotPlaybackPlay);
    connect(dialog, &PlayBackDialog::signalPlaybackPause, &engine, &Pexa2310_playBack::slotPlaybackPause);
    connect(&engine, &Pexa2310_playBack::signalPlaybackError, dialog, &PlayBackDialog::slotPlaybackError);

    ScriptedDialogs dialogs;
    dialogs.answerFileName(log);
    auto *play = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPlayPause"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFileName"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile")), Qt::LeftButton);
    QVERIFY(dialogs.messages.isEmpty());

    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(play, Qt::LeftButton);
        // Checked before the event loop runs again: the timer has not fired yet, so the button
        // still shows "pause". The wait below lets it fire, and the error then turns the button
        // back to "play".
        QCOMPARE(play->text(), QStringLiteral("pause"));
        // A failing step sends 5 and then 1. The dialog opens a box for the 5 and ignores the 1,
        // so each press adds exactly one message and the count equals the press number.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages.size(), press, 5000);
        const DialogMessage &m = dialogs.messages.last();
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.text, QStringLiteral("Playback aborted"));
        QCOMPARE(m.informativeText, QStringLiteral("20240102_030405 holds no recorded frames"));
        QCOMPARE(play->text(), QStringLiteral("play"));
        QVERIFY(!dialog->isPlaying());
        QCOMPARE(name->text(), QStringLiteral("20240102_030405"));
    }
    // Stepping needs no timer: the slots run within the click, so the third message is there as
    // soon as it returns.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonNextFrame")), Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), 3);
    QCOMPARE(ring.bytesStored(), quint64(0));
}

void TestPlaybackDialog::playPauseToggles()
{
    auto *button = m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPlayPause"));
    auto *cycle = m_dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxCycleTime"));
    QSignalSpy play(m_dialog.get(), &PlayBackDialog::signalPlaybackPlay);
    QSignalSpy pause(m_dialog.get(), &PlayBackDialog::signalPlaybackPause);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toInt(), 75);
    QCOMPARE(button->text(), QStringLiteral("pause"));
    QVERIFY(m_dialog->isPlaying());

    // The cycle time is read at the moment play is pressed and is not passed on while playing, so
    // the play count stays at 1.
    cycle->setValue(200);   // no effect until play is pressed again
    QCOMPARE(play.count(), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(pause.count(), 1);
    QCOMPARE(button->text(), QStringLiteral("play"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(play.count(), 2);
    QCOMPARE(play.at(1).at(0).toInt(), 200);
    // Playback is running at this point, so the first click below pauses and the second plays with
    // 0. That makes three plays, with 75, 200 and 0, and two pauses.
    cycle->setValue(0);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(play.at(2).at(0).toInt(), 0);
    QCOMPARE(pause.count(), 2);
}

void TestPlaybackDialog::stepButtonsAndCloseEmit()
{
    QSignalSpy rewind(m_dialog.get(), &PlayBackDialog::signalPlaybackRewind);
    QSignalSpy previous(m_dialog.get(), &PlayBackDialog::signalPlaybackGetPreviousFrame);
    QSignalSpy next(m_dialog.get(), &PlayBackDialog::signalPlaybackGetNextFrame);
    QSignalSpy closed(m_dialog.get(), &PlayBackDialog::signalPlaybackDialogClosed);
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonRewind")), Qt::LeftButton);
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPreviousFrame")), Qt::LeftButton);
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonNextFrame")), Qt::LeftButton);
    // Next is clicked twice so that its count differs from those of the other two buttons, and so
    // that every click is seen to send its own signal.
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonNextFrame")), Qt::LeftButton);
    QCOMPARE(rewind.count(), 1);
    QCOMPARE(previous.count(), 1);
    QCOMPARE(next.count(), 2);
    QCOMPARE(closed.count(), 0);

    m_dialog->show();
    // The window has to be on screen before it is closed; the signal must come from closing it,
    // and exactly once.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QVERIFY(m_dialog->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_dialog->isVisible());
}

void TestPlaybackDialog::realDialogsOfTheOpenButton()
{
    QString boxText, boxInformative;
    QWidget *fileDialog = nullptr;
    // Must be set up before the click, which does not return until both the file dialog and the
    // message box are closed.
    whenModal([&](QWidget *modal) {
        fileDialog = modal;
        QVERIFY(qobject_cast<QFileDialog *>(modal));
        QCOMPARE(modal->windowTitle(), QStringLiteral("Choose playback file"));
        // Waiting for the box starts before the file dialog is rejected, because the box opens
        // from within the same click. Passing modal keeps the poll from taking the file dialog for
        // the box while it is still closing.
        whenModal(
            [&](QWidget *box) {
                auto *message = qobject_cast<QMessageBox *>(box);
                if (message) {
                    boxText = message->text();
                    boxInformative = message->informativeText();
                }
                // Closed whatever kind of widget it is, since otherwise the click would never
                // return.
                box->close();
            },
            modal);
        static_cast<QDialog *>(modal)->reject();
    });
    QTest::mouseClick(m_dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile")), Qt::LeftButton);
    // Only shows that the action ran; the dialog it points to may be gone by now, so it must not
    // be dereferenced.
    QVERIFY(fileDialog);
    QCOMPARE(boxText, QStringLiteral("Playback aborted"));
    QCOMPARE(boxInformative, QStringLiteral("No valid file"));
}

void TestPlaybackDialog::realRecordToFileDialogAddsTheSuffix()
{
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    SeamRecorderPrompts::install();
    Pexa2310_recording recorder;
    {
        const TempFolderOverride temp(m_tmp->filePath(QStringLiteral("temp")));
        recorder.createRecordFiles(QStringLiteral("2310"));
    }
    QVERIFY(recorder.isOpen());
    const streamingRangeList_t range = rangeList(1.0f, 2.0f);
    // Gives the recording a CSV file next to the log, so the test can see that both receive the
    // chosen name.
    recorder.writeRangeCsv(&range);

    QString caption, proposed;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Any other modal window is closed so that finishRecording can return. The caption then
        // stays empty and the comparison below reports it.
        if (!dialog) {
            modal->close();
            return;
        }
        caption = dialog->windowTitle();
        // "fileNameEdit" is the name Qt itself gives to the input field inside its file dialog.
        // The proposed name is read before it is overwritten.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        proposed = edit->text();
        // The typed name has no path, so the folder set here decides where the files go.
        dialog->setDirectory(m_tmp->path());
        edit->setText(QStringLiteral("chosen"));   // typed without ".log"
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual and still reaches the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();   // QFileDialog::accept applies the default suffix
    });
    // Taken before finishing, while the recorder still refers to the temporary file whose name the
    // dialog should propose.
    const QString temporary = QFileInfo(recorder.fileName()).fileName();
    recorder.finishRecording(QString());

    QCOMPARE(caption, QStringLiteral("Record to file"));
    QCOMPARE(proposed, temporary);
    QVERIFY(QFileInfo::exists(m_tmp->filePath(QStringLiteral("chosen.log"))));
    QVERIFY(QFileInfo::exists(m_tmp->filePath(QStringLiteral("chosen_RangeList.csv"))));
    // An empty folder shows that the log and the CSV were moved and not merely copied.
    QVERIFY(QDir(m_tmp->filePath(QStringLiteral("temp"))).entryList(QDir::Files).isEmpty());
}

// Widgets need a full QApplication, unlike the engine's tests, which manage without a GUI.
QTEST_MAIN(TestPlaybackDialog)
#include "tst_playbackdialog.moc"
