// The output pin dialog "Output Configuration": activation, type, pin
// settings and delays of the three switching outputs and the sensor's LED
// mode. Opened from the menu, it shows itself once the read-back of output
// 3's enable value arrives.
// First form: keeps the read-back values, the product code and the
// opened-from-menu flag, and shows itself by that rule; no widgets, nothing
// sent to the sensor yet, one element of its parameter-file section.
#ifndef OUTPUTCONFIGURATION_H
#define OUTPUTCONFIGURATION_H

#include <QByteArray>
#include <QString>
#include <QWidget>

#include "pexa2310_types.h"

class Pexa2310_RS232_Read;
class Pexa2310_recording;

class OutputConfiguration : public QWidget
{
    Q_OBJECT
public:
    explicit OutputConfiguration(Pexa2310_RS232_Read *protocol);
    ~OutputConfiguration() override;

    // The next read-back of output 3's enable value shows the dialog.
    void setOpenedFromMenu();
    // Offers (true) or withholds item 1 of the output-type boxes.
    void setPwmItemEnabled(bool enabled);
    void writeParameters(Pexa2310_recording *writer);
    void loadParameterFile(const QString &fileName);

signals:
    void signalTargetListOutputActive(bool_t active, uint32_t targetListNr);

public slots:
    void slotCommandFailed(QByteArray command);
    void slotRisingDelay(quint8 outputNr, quint16 risingDelay);
    void slotFallingDelay(quint8 outputNr, quint16 fallingDelay);
    void slotSetting1(quint8 outputNr, quint16 setting1);
    void slotSetting2(quint8 outputNr, quint16 setting2);
    void slotOutputSignal(quint8 outputNr, qint32 signal);
    void slotOutputEnabled(quint8 outputNr, qint32 enabled);
    void slotLedConfiguration(quint8 ledConfig);

    // Per-product setups.
    void setup_Pexa2310(Pexa2310_product_defines_t t_productInfo);
    void setup_Pexa2340();
    void setup_Pexa2420();
    void setup_Pexa2430();
    void setup_Pexa86X0(Pexa2310_product_defines_t t_productInfo);
    void showLedConfig(bool show);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Pexa2310_RS232_Read *m_protocol;
    qint32 m_outputSignal[3] = {-1, -1, -1};
    qint32 m_outputEnabled[3] = {-1, -1, -1};
    bool m_openedFromMenu = false;
    bool m_pwmItemEnabled = true;
    bool m_ledConfigShown = false;
    quint16 m_productCode = 0;
};

#endif // OUTPUTCONFIGURATION_H
