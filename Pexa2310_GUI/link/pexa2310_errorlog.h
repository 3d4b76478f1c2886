// Pexa2310_errorLog: the "Error Log" window. It shows the sensor's error
// buffer, one line per recorded code with its name, count and time stamp;
// it reads the buffer whenever it is shown and on Refresh, and Clear
// resets the buffer and reads it again. The main window creates it once.
#ifndef PEXA2310_ERRORLOG_H
#define PEXA2310_ERRORLOG_H

#include <QStringList>
#include <QWidget>

#include <memory>

class Pexa2310_RS232_Read;
class Pexa2310_errorStrings;
class QShowEvent;

namespace Ui {
class Pexa2310_errorLog;
}

class Pexa2310_errorLog : public QWidget
{
    Q_OBJECT

public:
    // protocol is not owned; its error-buffer replies arrive queued.
    explicit Pexa2310_errorLog(Pexa2310_RS232_Read *protocol);
    ~Pexa2310_errorLog() override;

public slots:
    // Texts of the form "code:count:timestamp\n"; the buffer time is not shown.
    void slotErrorLog(quint32 time, QStringList errorLog);

private slots:
    void on_pushButtonRefresh_clicked();
    void on_pushButtonClear_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Pexa2310_errorLog> ui;
    std::unique_ptr<Pexa2310_errorStrings> m_errorStrings;
    Pexa2310_RS232_Read *m_protocol;
};

#endif // PEXA2310_ERRORLOG_H
