// The engineering window's group "QUELT Protokoll" (groupBox_24), hidden
// until the "Enable" check box shows it.
//
// STUB marks a slot whose body comes with this group. A slot that sends
// starts with the connected guard (`if (!sensorConnected()) return;`).
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotgetSensorInfo(Pexa2310_parameter_t) {} // STUB
void Pexa2310_EngineeringCommands::slotgetTemperature(double) {} // STUB
void Pexa2310_EngineeringCommands::slotgetInstallationAngle(double) {} // STUB
void Pexa2310_EngineeringCommands::slotReadSensorInit(Pexa2310_parameter_t) {} // STUB
void Pexa2310_EngineeringCommands::slotDiagnosevelocity(float32_t) {} // STUB
void Pexa2310_EngineeringCommands::slotDiagnoseVelocityArray(rotmanInfo_t) {} // STUB
void Pexa2310_EngineeringCommands::slotDiagnoseArray(rotmanInfo_t) {} // STUB

// --- Controls -----------------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Info_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Schreibe_Baudrate_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Lese_Temperatur_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Lese_Einbauwinkel_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Schreibe_Intialisierung_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Lese_Inititialisierung_clicked() {} // STUB

// The same reset as "Reset" of "Command Status".
void Pexa2310_EngineeringCommands::on_pushButton_Reset_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_reset();
}

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Geschwindigkeit_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Lese_Geschwindigkeitsarray_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Lese_Geschwindigkeit_Diagnose_CC_clicked() {} // STUB
