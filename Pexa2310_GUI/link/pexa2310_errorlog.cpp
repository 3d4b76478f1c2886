// The error-log window (see pexa2310_errorlog.h).
#include "pexa2310_errorlog.h"

#include "pexa2310_errorstrings.h"
#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_errorlog.h"

#include <QShowEvent>

namespace {
constexpr quint32 EmptyEntry = 0xFFFFFFFFu;   // code of an entry the sensor has not filled
}

Pexa2310_errorLog::Pexa2310_errorLog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr),
      ui(new Ui::Pexa2310_errorLog),
      m_errorStrings(new Pexa2310_errorStrings),
      m_protocol(protocol)
{
    ui->setupUi(this);
    // The protocol object lives in the serial thread.
    connect(m_protocol, &Pexa2310_RS232_Read::signalErrorBuffer, this,
            &Pexa2310_errorLog::slotErrorLog, Qt::QueuedConnection);
}

Pexa2310_errorLog::~Pexa2310_errorLog() = default;

void Pexa2310_errorLog::slotErrorLog(quint32 time, QStringList errorLog)
{
    Q_UNUSED(time)
    ui->textBrowser->clear();
    for (const QString &entry : errorLog) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() != 3) {
            ui->textBrowser->append(QStringLiteral("Error parsing String"));
            continue;
        }
        // A code that is not a number reads as 0.
        const quint32 code = parts.at(0).toUInt();
        if (code == EmptyEntry)
            continue;
        ui->textBrowser->append(m_errorStrings->text(int(code)) + QStringLiteral("\toccured:")
                                + parts.at(1) + QStringLiteral("\ttimestamp:") + parts.at(2));
    }
}

void Pexa2310_errorLog::on_pushButtonRefresh_clicked()
{
    m_protocol->command_readErrorBuffer();
}

void Pexa2310_errorLog::on_pushButtonClear_clicked()
{
    // Read after the reset, so the window shows the emptied buffer.
    m_protocol->command_resetErrorBuffer();
    m_protocol->command_readErrorBuffer();
}

void Pexa2310_errorLog::showEvent(QShowEvent *event)
{
    m_protocol->command_readErrorBuffer();
    QWidget::showEvent(event);
}
