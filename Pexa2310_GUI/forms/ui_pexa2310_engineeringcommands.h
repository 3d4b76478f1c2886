// Form of the engineering window "Engineering Commands", written by hand in
// the shape uic produces: a scroll area over the grid of eighteen group boxes.
// setupUi builds the tree from one table, formRows(): a section per layout,
// one row per control in creation order; retranslateUi sets the texts from
// the same rows. To add a control: declare its member, add its row.
#ifndef UI_PEXA2310_ENGINEERINGCOMMANDS_H
#define UI_PEXA2310_ENGINEERINGCOMMANDS_H

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <cstring>
#include <type_traits>
#include <vector>

#include "qledindicator.h"

// Creates a large form by interpreting a static table instead of spelling out each property.
// setupUi makes the outer scroll area by hand and calls buildSection, which finds a layout's
// section and passes its rows to buildRow. buildRow creates the object through the row's function
// pointers, applies its settings and calls buildSection again for a nested layout. The rows refer
// to members, not to objects, so one table serves every instance. retranslateUi walks the same
// rows afterwards and reads the members stored by the build, so it may not run before setupUi.
QT_BEGIN_NAMESPACE

class Ui_Pexa2310_EngineeringCommands
{
public:
    // Frame.
    QVBoxLayout *verticalLayout_2;
    // The frame members are created by hand in setupUi; the members of the group boxes get their
    // values when their table row is built. All pointers are uninitialised until then, and the ui
    // object never deletes what they point to, since Qt's parent and layout ownership does that.
    QScrollArea *scrollArea_2;
    QWidget *scrollAreaWidgetContents_2;
    // Holds gridLayout_6 first and groupBox_24 below it. Its member name is also a section key, so
    // a renamed member needs the same change in setupUi and in the table.
    QVBoxLayout *verticalLayout_3;
    QGridLayout *gridLayout_6;

    // groupBox_17 "Read Analog Values" (cell 2,3).
    QGroupBox *groupBox_17;
    // Set on the box itself and holds gridLayout_26, whose name is the section that lists the
    // controls. The outer layout has no section of its own.
    QVBoxLayout *verticalLayout_5;
    QGridLayout *gridLayout_26;
    // Captioned "read analog"; the numbered button names carry no meaning, so the caption in the
    // table is the place to look one up.
    QPushButton *pushButton_29;
    QSpacerItem *horizontalSpacer;
    // Captions and read-outs alternate here as they do on screen, caption in column 0 and read-out
    // in column 1 of the same row. The read-outs start as "invalid".
    QLabel *label_21, *label_AnalogDSPTemp, *label_22, *label_AnalogRFETemp, *label_23, *label_AnalogTXPower;
    QLabel *label_24, *label_AnalogVoltage, *label_25, *label_Analog_3V5, *label_26, *label_Analog_3V3_analog;
    QLabel *label_27, *label_Analog_3V3_digital, *label_28, *label_Analog_Vtune;
    // Stands in the row below the last control and takes the spare height, which keeps the rows
    // above it packed at the top.
    QSpacerItem *verticalSpacer;

    // groupBox_22 "Product Info" (cell 0,5).
    QGroupBox *groupBox_22;
    QHBoxLayout *horizontalLayout_16;
    QGridLayout *gridLayout_34;
    // The two buttons share row 0 of a four-column grid, each spanning two columns, so that they
    // line up with the caption and the three version boxes below.
    QPushButton *pushButtonGetProductInfo, *pushButtonSetProductInfo;
    QLabel *label_34, *label_35, *label_36, *label_40;
    QLineEdit *lineEditProductInfo;
    // Each version is one row of three boxes, major, fix point and minor in columns 1 to 3, each
    // limited to 0 to 99.
    QSpinBox *spinBoxDSPMajor, *spinBoxDSPFixpoint, *spinBoxDSPMinor;
    QSpinBox *spinBoxRFEMajor, *spinBoxRFEFixpoint, *spinBoxRFEMinor;
    QSpinBox *spinBoxBOOTMajor, *spinBoxBOOTFixpoint, *spinBoxBOOTMinor;
    QSpacerItem *verticalSpacer_2;

    // groupBox_23 "Command Status" (cell 0,3) with groupBox_12 "Error Management".
    QGroupBox *groupBox_23;
    QHBoxLayout *horizontalLayout_17;
    QGridLayout *gridLayout_35;
    QLabel *label_37, *label_CommandName;
    // A custom widget, created through the same makeWidget path as the Qt ones. It has no text in
    // the table, and applySettings sets nothing on it that its row does not ask for.
    QLedIndicator *commandLED;
    // Has a cell in gridLayout_35 but no section of its name in the table, so buildSection finds
    // no rows for it and it stays empty.
    QHBoxLayout *horizontalLayout_5;
    // From left to right the captions are Reset, start, stop, selftest and blockage.
    QPushButton *pushButton_30, *buttonCommandStart, *pushButton_19, *pushButton_20, *pushButton_21;
    // A group box inside a group box: its row stands in the section gridLayout_35, and its own
    // grid sits directly on it with no outer layout.
    QGroupBox *groupBox_12;
    QGridLayout *gridLayout_15;
    QPushButton *pushButtonreadErrorBuffer, *pushButtonresetErrorBuffer;
    QSpacerItem *verticalSpacer_3;

    // groupBox_20 "Sensor Settings" (cell 0,2).
    QGroupBox *groupBox_20;
    // The outer layout is itself a grid, with the inner one in its cell 1,0. That is why the table
    // row carries innerAt, which a box layout as outer does not need.
    QGridLayout *gridLayout_36;
    QGridLayout *gridLayout_37;
    QPushButton *pushButton_sensorSettingsRead;
    // These labels are captions and headings, not read-outs. label_90 and label_57 are the
    // headings that span both columns.
    QLabel *label_69, *label_67, *label_89, *label_90, *label_57, *label_31, *label_32, *label_33;
    // All three work with four decimals and start at 0; the units stand in the captions to their
    // left, not in a suffix.
    QDoubleSpinBox *doubleSpinBox_fCenter, *doubleSpinBox_fSweep, *doubleSpinBox_fShift;
    QPushButton *pushButtonGetSerialNumbers, *pushButtonSetSerialNumbers;
    // Plain text fields: the table sets neither an input mask nor a length limit on them.
    QLineEdit *lineEditSerialSystem, *lineEditSerialDSP, *lineEditSerialRFE;
    QSpacerItem *verticalSpacer_4;

    // groupBox_15 "FMCW Calibration Parameter" (cell 2,0).
    QGroupBox *groupBox_15;
    QHBoxLayout *horizontalLayout_12;
    QGridLayout *gridLayout_20;
    // pushButton_calibrateBias reads "Calibrate bias" and pushButton_27 reads "calibrate range".
    QPushButton *pushButton_calibrateBias, *pushButton_27;
    // labelSelfTest and labelBlockage are read-outs next to the calibration buttons, although the
    // selftest and blockage buttons are in groupBox_23. The other four are headings.
    QLabel *labelSelfTest, *labelBlockage, *label_56, *label_38, *label_39, *label_54;
    // The read button of a block spans its first three rows and the EEPROM button the last three:
    // rows 3 to 5 and 6 to 8 for GK, rows 10 to 12 and 13 to 15 for IK.
    QPushButton *pushButton_fmcwCalibParamsGKRead, *pushButton_fmcwCalibParamsGK_Set_EEPROM;
    QPushButton *pushButton_fmcwCalibParamsIKRead, *pushButton_fmcwCalibParamsIK_Set_EEPROM;
    // One button per value and channel, in row order: ch1_m is in row 3, ch1_t in row 4, and so on
    // to ch3_t in row 8. Button, RAM box and EEPROM label of one value share a row.
    QPushButton *pushButton_fmcwCalibParamsGKSet_ch1_m, *pushButton_fmcwCalibParamsGKSet_ch1_t;
    QPushButton *pushButton_fmcwCalibParamsGKSet_ch2_m, *pushButton_fmcwCalibParamsGKSet_ch2_t;
    QPushButton *pushButton_fmcwCalibParamsGKSet_ch3_m, *pushButton_fmcwCalibParamsGKSet_ch3_t;
    // The same pattern for a and phi, from ch1_a in row 10 to ch3_phi in row 15.
    QPushButton *pushButton_fmcwCalibParamsIKSet_ch1_a, *pushButton_fmcwCalibParamsIKSet_ch1_phi;
    QPushButton *pushButton_fmcwCalibParamsIKSet_ch2_a, *pushButton_fmcwCalibParamsIKSet_ch2_phi;
    QPushButton *pushButton_fmcwCalibParamsIKSet_ch3_a, *pushButton_fmcwCalibParamsIKSet_ch3_phi;
    // All the RAM boxes take -99.99 to 99.99 with six decimals and start at 0, so a displayed 0
    // does not tell whether a value has been read.
    QDoubleSpinBox *doubleSpinBox_fmcwCalibParamM_ch1_RAM, *doubleSpinBox_fmcwCalibParamT_ch1_RAM;
    QDoubleSpinBox *doubleSpinBox_fmcwCalibParamM_ch2_RAM, *doubleSpinBox_fmcwCalibParamT_ch2_RAM;
    QDoubleSpinBox *doubleSpinBox_fmcwCalibParamM_ch3_RAM, *doubleSpinBox_fmcwCalibParamT_ch3_RAM;
    QDoubleSpinBox *doubleSpinBox_fmcwCalibParamA_ch1_RAM, *doubleSpinBox_fmcwCalibParamPhi_ch1_RAM;
    QDoubleSpinBox *doubleSpinBox_fmcwCalibParamA_ch2_RAM, *doubleSpinBox_fmcwCalibParamPhi_ch2_RAM;
    QDoubleSpinBox *doubleSpinBox_fmcwCalibParamA_ch3_RAM, *doubleSpinBox_fmcwCalibParamPhi_ch3_RAM;
    // The EEPROM column consists of labels, so it cannot be edited; each label shows "invalid" at
    // first.
    QLabel *label_fmcwCalibParamM_ch1_EEPROM, *label_fmcwCalibParamT_ch1_EEPROM;
    QLabel *label_fmcwCalibParamM_ch2_EEPROM, *label_fmcwCalibParamT_ch2_EEPROM;
    QLabel *label_fmcwCalibParamM_ch3_EEPROM, *label_fmcwCalibParamT_ch3_EEPROM;
    QLabel *label_fmcwCalibParamA_ch1_EEPROM, *label_fmcwCalibParamPhi_ch1_EEPROM;
    QLabel *label_fmcwCalibParamA_ch2_EEPROM, *label_fmcwCalibParamPhi_ch2_EEPROM;
    QLabel *label_fmcwCalibParamA_ch3_EEPROM, *label_fmcwCalibParamPhi_ch3_EEPROM;
    QSpacerItem *verticalSpacer_5;

    // groupBox_2 "MMIC - BGT24ATR11 v3.0" (cell 1,1, in horizontalLayout_8).
    QHBoxLayout *horizontalLayout_8;
    // Its table row stands in the section horizontalLayout_8, not in gridLayout_6. Moving the box
    // in the outer grid therefore means changing the cell of horizontalLayout_8; the 0,0 in the
    // row of the box is ignored by a box layout.
    QGroupBox *groupBox_2;
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout_3;
    QPushButton *pushButton_mmic_init, *pushButton_mmic_enable, *pushButton_mmic_amux, *pushButton_mmic_div16;
    QPushButton *pushButton_mmic_div64k, *pushButton_mmic_lo_power, *pushButton_tx_power;
    QPushButton *pushButton_lna_gain_reduction, *pushButton_tx_reduction;
    // Each check box belongs to the button in its row. Mind the polarity given by the tool tips: 1
    // enables for checkBoxMMIC_enable, but 1 disables the divider for div16 and div64k.
    QCheckBox *checkBoxMMIC_enable, *checkBox_MMIC_div16, *checkBox_MMIC_div64k, *checkBox_MMIC_lo_power;
    QCheckBox *checkBox_MMIC_tx_power, *checkBox_MMIC_lna_gain_reduction;
    // Both take 0 to 7. The tool tips explain the values, and for the power reduction 0 is the
    // highest output power and 7 the lowest.
    QSpinBox *spinBox_MMIC_amux, *spinBox_MMIC_tx_power_reduction;
    QSpacerItem *verticalSpacer_6;

    // groupBox_16 "TxPower Parameter" (cell 2,1).
    QGroupBox *groupBox_16;
    QVBoxLayout *verticalLayout_4;
    QGridLayout *gridLayout_25;
    // pushButton_23 sets the offset in row 0 and pushButton_22 reads the TX power in row 1.
    QPushButton *pushButton_23, *pushButton_22;
    QDoubleSpinBox *doubleSpinBox_TXPowerOffset;
    QLabel *labelTXPower;
    QSpacerItem *verticalSpacer_7;

    // groupBox_21 "Calibrate Amplitude & Phase Correktion (E&P)" (cell 0,0).
    QGroupBox *groupBox_21;
    QHBoxLayout *horizontalLayout_15;
    QGridLayout *gridLayout_33;
    // Mostly captions. label_88 and label_91 are the headings over the calibration and the
    // measurement part, while label_10 and label_120 explain that bin 0 stands for the maximum
    // peak search.
    QLabel *label_88, *label_10, *label_9, *label_58, *label_11, *label_59, *label_6, *label_29, *label_8;
    QLabel *label_30, *label_91, *label_120;
    // Read-outs in rows 8 and 9: the quotients I1 / Q1 and I2 / Q2 first, then the differences I1
    // - Q1 and I2 - Q2.
    QLabel *labelCalibrateEP_I1Q1, *labelCalibrateEP_I2Q2, *labelCalibrateEP_I1subQ1, *labelCalibrateEP_I2subQ2;
    // pushButton_25 starts the calibration of row 1, with the cycles and the bin beside it;
    // pushButton_calibrateEpCw belongs to the frequency in row 2.
    QPushButton *pushButton_25, *pushButton_calibrateEpCw, *pushButton_setEpValues, *pushButton_getEpValues;
    QPushButton *pushButton_26;
    // Cycles run from 1 to 255 and bins from 0 to 2048. The CW frequency runs from 24000000 to
    // 24250000 kHz in steps of 500, so 500 steps cross the whole range.
    QSpinBox *spinBox_eAndP, *spinBox_eAndP_bin, *spinBox_epCwFrequency;
    // The same limits as for the calibration, but these two belong to "read amplitude/phase" in
    // row 11.
    QSpinBox *spinBox_AmplitudePhase, *spinBox_AmplitudePhase_search_bin;
    QCheckBox *checkBox_epSave;
    // E values range from 0 to 2 and P values from -0.5 to 0.5, with four decimals. E1 starts at 1
    // and the other three at 0.
    QDoubleSpinBox *doubleSpinBox_eValue_E1, *doubleSpinBox_eValue_E2, *doubleSpinBox_pValue_P1;
    QDoubleSpinBox *doubleSpinBox_pValue_P2;
    QSpacerItem *verticalSpacer_8;
    // Wraps the wide read-out grid in a scroll area of its own, so that its eleven columns need
    // not widen the group box.
    QScrollArea *scrollArea;
    // Not a table row of its own: scroll() passes it as the contents of scrollArea. retranslateUi
    // therefore never visits it.
    QWidget *scrollAreaWidgetContents;
    QGridLayout *gridLayout_17;
    // Captions of row 0, in column order; the read-out of each is directly below it in row 1.
    QLabel *label_12, *label_13, *label_14, *label_16, *label_83, *label_85, *label_17, *label_18, *label_19;
    QLabel *label_20, *label_81;
    QLabel *label_Amp_IA1, *label_Amp_QA1, *label_Amp_IB1, *label_Amp_QB1, *label_amplitude_IQA1;
    QLabel *label_amplitude_IQB1, *label_phase_IA1_QA1, *label_phase_IB1_QB1, *label_phase_IQA1_IQA2;
    QLabel *label_phase_IQA1_IQB1, *label_noise_IQA1;
    // Captions of row 2 for the read-outs in row 3. The member lll is one of them, with the text
    // "Phase IQB1-IQB2:" over label_phase_IQB1_IQB2.
    QLabel *label_75, *label_76, *label_77, *label_78, *label_84, *label_86, *label_79, *label_80, *lll;
    QLabel *label_82, *label_87;
    QLabel *label_Amp_IA2, *label_Amp_QA2, *label_Amp_IB2, *label_Amp_QB2, *label_amplitude_IQA2;
    QLabel *label_amplitude_IQB2, *label_phase_IA2_QA2, *label_phase_IB2_QB2, *label_phase_IQB1_IQB2;
    QLabel *label_phase_IQA2_IQB2, *label_noise_IQA2;
    QSpacerItem *verticalSpacer_9;

    // groupBox_5 "EEPROM Settings" (cell 0,1).
    QGroupBox *groupBox_5;
    QVBoxLayout *verticalLayout_8;
    QGridLayout *gridLayout_5;
    // Easy to mix up: pushButton_EEPROM_defaultSettings shows "setDefaultSettings", whereas
    // pushButton_EEPROM_setDefaultSettings shows "setDefaultProductSettings" and shares its row
    // with the spin box.
    QPushButton *pushButton_EEPROM_defaultSettings, *pushButton_EEPROM_factorySettings;
    // pushButton_EEPROM_reset shows "Delete EEPROM", which says more than its name does.
    QPushButton *pushButton_EEPROM_saveSensorSettings, *pushButton_EEPROM_reset, *pushButton_EEPROM_saveAllValues;
    QPushButton *pushButton_EEPROM_saveApplicationSettings, *pushButton_EEPROM_saveCalibrationSettings;
    QPushButton *pushButton_EEPROM_setDefaultSettings, *pushButton_EEPROM_saveSensorAndApplicationSettings;
    QPushButton *pushButton_EEPROM_test;
    QSpinBox *spinBoxEEPROMDefaultProductSettings;
    QSpacerItem *verticalSpacer_10;

    // groupBox_18 "Read Analog Values", the validation (cell 2,5).
    QGroupBox *groupBox_18;
    QVBoxLayout *verticalLayout_7;
    QGridLayout *gridLayout_28;
    // Captioned "validate"; the read-outs below it show "invalid" at first.
    QPushButton *pushButton_28;
    QSpacerItem *horizontalSpacer_2;
    QLabel *label_44, *label_Range, *label_46, *label_Angle, *label_48, *label_Velocity, *label_50;
    QLabel *label_SignalAmplitude, *label_52, *label_ImageRejection, *label_96;
    QSpacerItem *verticalSpacer_11;
    // Stands in row 8 beside label_96, "Quelt Protokoll", below the spacer, so it stays at the
    // bottom of the box.
    QCheckBox *checkBox;

    // groupBox "PLL - ADF4158" (cell 1,0, in horizontalLayout_10).
    QHBoxLayout *horizontalLayout_10;
    QGroupBox *groupBox;
    QHBoxLayout *horizontalLayout_11;
    QGridLayout *gridLayout;
    // In row order: Init, Init FSK, FSK, set charge pump, set muxout signal and get muxout pin.
    QPushButton *pushButton, *pushButton_2, *pushButton_3, *pushButton_4, *pushButton_5, *pushButton_6;
    QPushButton *pushButton_modulation;
    QSpinBox *spinBox_PLLInit, *spinBox_PLL_FSKinit, *spinBox_PLL_SetChargePump, *spinBox_PLL_setMuxOutSignal;
    // label and label_2 are the kHz units of the first two rows. label_3 gets an explicitly empty
    // text and only fills the cell between the muxout button and its read-out.
    QLabel *label, *label_2, *label_3, *label_PLL_MuxOutPin;
    QCheckBox *checkBox_PLL_FSKenable;
    // Filled by retranslateUi in the order of modulationItems, so an entry inserted in the middle
    // of that array shifts the index of the ones after it.
    QComboBox *comboBox_modulation;
    QSpacerItem *verticalSpacer_12;

    // groupBox_3 "Poti [0-255]" (cell 1,3, in horizontalLayout_9).
    QHBoxLayout *horizontalLayout_9;
    QGroupBox *groupBox_3;
    QHBoxLayout *horizontalLayout_7;
    QGridLayout *gridLayout_2;
    // "read all" spans rows 0 and 1 and "write to EEPROM" rows 3 and 4 of column 0; the set
    // buttons stand in column 1, each with its box in column 2.
    QPushButton *pushButton_Get_all_Potis, *pushButton_Poti_Set_all, *pushButton_Poti_Set_I1;
    QPushButton *pushButton_Poti_Set_Q1, *pushButton_Write_all_Potis_EEPROM, *pushButton_Poti_Set_I2;
    QPushButton *pushButton_Poti_Set_Q2;
    // Five boxes with the range 0 to 255. The form does not link them: changing the "all" box
    // leaves the other four as they are until other code updates them.
    QSpinBox *spinBox_PotiSetValue_all, *spinBox_PotiSetValue_I1, *spinBox_PotiSetValue_Q1;
    QSpinBox *spinBox_PotiSetValue_I2, *spinBox_PotiSetValue_Q2;
    QSpacerItem *verticalSpacer_13;

    // groupBox_14 "MMIC - VQN60" (cell 1,2, at 0,0 of gridLayout_16).
    QGridLayout *gridLayout_16;
    QGroupBox *groupBox_14;
    QGridLayout *gridLayout_21;
    // The inner grid, placed in cell 2,0 of gridLayout_21; the empty rows 0 and 1 of the outer
    // grid add no controls.
    QGridLayout *gridLayout_22;
    QLabel *label_62, *label_60, *label_64, *label_63;
    QComboBox *comboBox_VQN60_PA_Step;
    // pushButton_AD9913_set_freq spans rows 2 and 3, since the one button belongs to both the
    // start and the stop frequency.
    QPushButton *pushButton_VQN_set_PA, *pushButton_AD9913_set_freq;
    // Both range from 50 to 70 GHz with three decimals and start at 50. Nothing in the form keeps
    // the start below the stop.
    QDoubleSpinBox *doubleSpinBox_AD9913_start_freq, *doubleSpinBox_AD9913_stop_freq;
    // Three spacers side by side in row 5, one for each column, with row 4 left empty above them.
    QSpacerItem *verticalSpacer_14, *verticalSpacer_15, *verticalSpacer_16;

    // groupBox_6 "Beam" (cell 1,5, in horizontalLayout).
    QHBoxLayout *horizontalLayout;
    QGroupBox *groupBox_6;
    QGridLayout *gridLayout_7;
    QPushButton *pushButton_setBeam, *pushButtonCalibEnvelope;
    // The beam runs from 1 to 7, so 0 cannot be chosen. The envelope cycles run from 0 to 255 and
    // start at 50, where 0 means reset according to the caption.
    QSpinBox *spinBox_setBeam, *spinBoxCalibEnvelopeCycles;
    QLabel *label_61, *label_65, *label_15;
    QSpacerItem *horizontalSpacer_3;
    // Has an empty text because label_65 captions it; its fixed size policy keeps it as small as
    // the box itself.
    QCheckBox *checkBox_Enable_Oversampling;
    // Separator lines over the full width of four columns, above and below the envelope
    // calibration.
    QFrame *line_2, *line_3;
    QSpacerItem *verticalSpacer_17;

    // groupBox_19 "Calibration" (cell 2,2).
    QGroupBox *groupBox_19;
    QGridLayout *gridLayout_29;
    QGridLayout *gridLayout_30;
    // Captions and read-outs mixed: label_4, label_5, label_7 and label_74 caption I1, Q1, I2 and
    // Q2 in rows 2 to 5, each followed by its labelCalibratePotis read-out.
    QLabel *label_73, *label_4, *labelCalibratePotis_I1, *label_5, *labelCalibratePotis_Q1, *label_7;
    QLabel *labelCalibratePotis_I2, *label_74, *labelCalibratePotis_Q2, *label_68, *label_41;
    QLabel *label_ReadVcoFrequencySlope, *label_42;
    // pushButton_24 belongs to the poti calibration in row 1 and pushButton_18 to the VCO slope in
    // row 7.
    QPushButton *pushButton_24, *pushButton_18;
    QSpinBox *spinBoxPoti, *spinBox_ReadVcoFrequency1, *spinBox_ReadVcoFrequency2;
    QCheckBox *checkBoxPoti;
    QSpacerItem *verticalSpacer_18;

    // groupBox_25 "DSP-Temperature (Pexa-8630 only)" (cell 3,0, two columns).
    QGroupBox *groupBox_25;
    QVBoxLayout *verticalLayout_11;
    QGridLayout *gridLayout_38;
    QPushButton *pushButton_readDspTemperature, *pushButton_calibrateDspTemperature;
    QPushButton *pushButton_readSlopeAndOffset, *pushButton_writeSlopeAndOffset;
    // The labelTXPower names do not match the content here: _7 and _9 are the units [°C] and
    // [digit], _4 and _5 the captions of slope and offset.
    QLabel *label_dspTemperatureDegree, *labelTXPower_7, *label_Umgebungstemperatur;
    QLabel *label_dspTemperatureDigits, *labelTXPower_9, *labelTXPower_4, *labelTXPower_5;
    QDoubleSpinBox *doubleSpinBox_Umgebungstemperatur;
    QSpacerItem *horizontalSpacer_4;
    QFrame *line;
    // The slope covers the signed 16-bit range, -32768 to 32767, and the offset the unsigned one,
    // 0 to 65535. Exchanging the limits would shut out negative slopes.
    QSpinBox *spinBox_temperatureSlope, *spinBox_temperatureOffset;
    QSpacerItem *verticalSpacer_19;

    // groupBox_4 "VCO characteristic" (cell 3,2).
    QGroupBox *groupBox_4;
    QGridLayout *gridLayout_8;
    QGridLayout *gridLayout_4;
    QPushButton *pushButton_calibrateVCO, *pushButton_calibrateVCO_Read;
    QLabel *label_calibVCOstatus;
    // The form sets only the size and the vertical header and gives the view no model, so it is
    // empty until one is set.
    QTableView *tableView_vco_characteristic;

    // groupBox_24 "QUELT Protokoll" (below the grid).
    QGroupBox *groupBox_24;
    QVBoxLayout *verticalLayout_6;
    QGridLayout *gridLayout_27;
    // The spelling of a member is also the object name of its widget, so correcting it changes
    // what connectSlotsByName, style sheets and findChild match.
    QPushButton *pushButton_Lese_Info, *pushButton_Schreibe_Baudrate, *pushButton_Lese_Temperatur;
    QPushButton *pushButton_Lese_Einbauwinkel, *pushButton_Lese_Inititialisierung;
    QPushButton *pushButton_Schreibe_Intialisierung, *pushButton_Lese_Geschwindigkeit;
    QPushButton *pushButton_Lese_Geschwindigkeitsarray, *pushButton_Lese_Geschwindigkeit_Diagnose_CC;
    QPushButton *pushButton_Reset;
    QLabel *label_92, *label_Firmware_1, *label_Firmware_2, *label_Firmware_3, *label_93, *label_Seriennummer;
    QLabel *label_94, *label_Hardware_1, *label_Hardware_2, *label_Hardware_3, *label_Temperatur;
    QLabel *label_Einbauwinkel, *label_95, *label_100, *label_101, *label_102, *label_103;
    QLabel *label_Geschwindigkeit_gefiltert;
    // Offers the five rates of baudRateItems as text; the entry has to be converted where a number
    // is needed.
    QComboBox *comboBox_Baudrate;
    // Spans rows 4 to 16 beside the controls of this box and starts without rows or columns. Its
    // expanding policy lets it use the height.
    QTableWidget *tableWidget_Diagnose;
    // The angles take -99.99 to 99.99, whereas the distances and speeds start at 0; all of them
    // have two decimals. No rule between minimum and maximum is enforced here.
    QDoubleSpinBox *doubleSpinBox_Initialisierung_Winkel_Links, *doubleSpinBox_Initialisierung_Winkel_Rechts;
    QDoubleSpinBox *doubleSpinBox_Initialisierung_Abstand_min, *doubleSpinBox_Initialisierung_Abstand_max;
    QDoubleSpinBox *doubleSpinBox_Initialisierung_Geschwindigkeit_min;
    QDoubleSpinBox *doubleSpinBox_Initialisierung_Geschwindigkeit_max;
    QSpinBox *spinBox_Initialisierung_Filtertyp, *spinBox_Initialisierung_Richtung;
    QSpacerItem *verticalSpacer_20;

    // Builds the frame by hand, fills it from the table, then sets the texts and connects the
    // slots. It is meant to run once per widget: a second call would store new controls in the
    // members while the old ones still belong to the form.
    void setupUi(QWidget *Pexa2310_EngineeringCommands)
    {
        if (Pexa2310_EngineeringCommands->objectName().isEmpty())
            Pexa2310_EngineeringCommands->setObjectName(QString::fromUtf8("Pexa2310_EngineeringCommands"));
        // Only the starting size; the contents may be taller, which the scroll area absorbs.
        Pexa2310_EngineeringCommands->resize(1804, 1440);
        QSizePolicy sizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        sizePolicy.setHorizontalStretch(1);
        sizePolicy.setVerticalStretch(0);
        sizePolicy.setHeightForWidth(Pexa2310_EngineeringCommands->sizePolicy().hasHeightForWidth());
        Pexa2310_EngineeringCommands->setSizePolicy(sizePolicy);
        verticalLayout_2 = new QVBoxLayout(Pexa2310_EngineeringCommands);
        verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
        scrollArea_2 = new QScrollArea(Pexa2310_EngineeringCommands);
        scrollArea_2->setObjectName(QString::fromUtf8("scrollArea_2"));
        // No horizontal bar is offered, so contents that need more width than the window has are
        // cut off at the side and only the height scrolls.
        scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea_2->setWidgetResizable(true);
        // Created without a parent, because scrollArea_2 takes it over in setWidget below.
        scrollAreaWidgetContents_2 = new QWidget();
        scrollAreaWidgetContents_2->setObjectName(QString::fromUtf8("scrollAreaWidgetContents_2"));
        // Only a starting geometry: with setWidgetResizable(true) the scroll area fits the
        // contents to its viewport once it owns them.
        scrollAreaWidgetContents_2->setGeometry(QRect(0, 0, 1767, 1989));
        verticalLayout_3 = new QVBoxLayout(scrollAreaWidgetContents_2);
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        gridLayout_6 = new QGridLayout();
        gridLayout_6->setObjectName(QString::fromUtf8("gridLayout_6"));

        // The grid is filled while it still has no parent. That works because buildSection gets
        // the parent widget separately and creates the controls directly on it.
        buildSection(scrollAreaWidgetContents_2, gridLayout_6, "gridLayout_6");
        verticalLayout_3->addLayout(gridLayout_6);
        // Runs after addLayout so that groupBox_24 lands below the grid; the other way round it
        // would be on top.
        buildSection(scrollAreaWidgetContents_2, verticalLayout_3, "verticalLayout_3");

        // Comes after the layout of the contents is in place: QScrollArea expects that layout
        // before setWidget, or the contents may stay invisible.
        scrollArea_2->setWidget(scrollAreaWidgetContents_2);
        verticalLayout_2->addWidget(scrollArea_2);

        // Needs all widget members set, since it follows each widget row of the table. It also
        // fills the combo boxes, so they are empty before this call.
        retranslateUi(Pexa2310_EngineeringCommands);

        // Relies on the object names that makeWidget takes from the member names; a slot such as
        // on_pushButton_25_clicked is matched to the member pushButton_25.
        QMetaObject::connectSlotsByName(Pexa2310_EngineeringCommands);
    } // setupUi

    // Writes all texts from the table and can be called again after a language change. Such a call
    // also puts "invalid" back into the read-outs and refills the combo boxes, while the values of
    // the spin boxes are kept.
    void retranslateUi(QWidget *Pexa2310_EngineeringCommands)
    {
        Pexa2310_EngineeringCommands->setWindowTitle(tr("Engineering Commands"));
        for (const FormRow &row : formRows()) {
            // Section, layout and spacer rows have no widget accessor and carry no texts.
            if (!row.widget)
                continue;
            // Reads the member that the build stored. A widget row in a section that no layout
            // leads to is never built, and this pointer would then be uninitialised.
            QWidget *w = row.widget(*this);
            // Tests for null, not for an empty string: label_3 and checkBox_Enable_Oversampling
            // have "" and do get an empty text set.
            if (row.text) {
                if (auto *box = qobject_cast<QGroupBox *>(w))
                    box->setTitle(tr(row.text));
                else if (auto *label = qobject_cast<QLabel *>(w))
                    label->setText(tr(row.text));
                else if (auto *button = qobject_cast<QAbstractButton *>(w))
                    button->setText(tr(row.text));
            }
            if (row.toolTip)
                w->setToolTip(tr(row.toolTip));
            if (row.statusTip)
                w->setStatusTip(tr(row.statusTip));
            // QSpinBox and QDoubleSpinBox share only QAbstractSpinBox, which has no prefix or
            // suffix, so each needs its own branch.
            if (auto *spin = qobject_cast<QSpinBox *>(w)) {
                if (row.prefix)
                    spin->setPrefix(tr(row.prefix));
                if (row.suffix)
                    spin->setSuffix(tr(row.suffix));
            } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
                if (row.prefix)
                    spin->setPrefix(tr(row.prefix));
                if (row.suffix)
                    spin->setSuffix(tr(row.suffix));
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                // Clearing first keeps a repeated call from appending the items twice. It also
                // drops the user's selection, and the box ends up at its first item.
                combo->clear();
                for (int i = 0; i < row.itemCount; ++i)
                    combo->insertItem(i, tr(row.items[i]));
            }
        }
    } // retranslateUi

    // --- The table and what reads it ---------------------------------------------------

    using Self = Ui_Pexa2310_EngineeringCommands;
    using MakeWidget = QWidget *(*)(Self &, QWidget *parent, const char *name);
    using WidgetOf = QWidget *(*)(const Self &);
    using MakeLayout = QLayout *(*)(Self &, const char *name);
    using MakeSpacer = QSpacerItem *(*)(Self &, bool vertical);

    // Default leaves the alignment that the label has by itself.
    enum class Align : quint8 { Default, Centre, Right };
    // Horizontal policy first, vertical second. A new entry needs a case in applySettings,
    // otherwise it would act like MinimumMinimum.
    enum class Policy : quint8 { Default, MinimumMinimum, PreferredFixed, FixedFixed, PreferredExpanding };

    // One row: a section marker (the layout whose items follow), a widget, a
    // layout or a spacer item, with its cell in the section's layout (box
    // layouts ignore it), its texts and its settings.
    struct FormRow {
        // The kind decides which of the function pointers below are set: makeWidget and widget for
        // Widget, makeLayout for Layout, makeSpacer for Spacer. A Section row has a name and no
        // pointers.
        enum Kind : quint8 { Section, Widget, Layout, Spacer };
        Kind kind = Widget;
        const char *name = nullptr;
        MakeWidget makeWidget = nullptr;
        WidgetOf widget = nullptr;
        MakeLayout makeLayout = nullptr;
        MakeSpacer makeSpacer = nullptr;
        // Read for spacer rows only.
        bool vertical = true;
        // Spans default to a single cell; span() widens them for widgets, layouts and spacers
        // alike.
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;

        // Texts, set by retranslateUi (null: none set; "" an explicitly empty text).
        const char *text = nullptr;
        // Null leaves the property untouched, as with the other texts.
        const char *toolTip = nullptr;
        const char *statusTip = nullptr;
        const char *prefix = nullptr;
        const char *suffix = nullptr;
        // Points to an array that the row does not copy, so the array must live as long as the
        // table.
        const char *const *items = nullptr;
        int itemCount = 0;

        // Settings, set by setupUi.
        bool ranged = false;
        // Held as double so that both kinds of spin box share the fields; the integer limits used
        // here, up to 36000000, are exact in a double. A singleStep of 0 keeps the widget's own
        // step.
        double minimum = 0, maximum = 0, value = 0, singleStep = 0;
        // Negative means not set, because 0 decimals is a valid choice.
        int decimals = -1;
        Align align = Align::Default;
        Policy sizePolicy = Policy::Default;
        bool plainFont = false;       // normal weight, not underlined
        bool horizontalLine = false;  // QFrame HLine, Sunken
        // A minimum is applied if either number is above zero, so 0 by 107 limits the height and
        // leaves the width free.
        int minimumWidth = 0, minimumHeight = 0;
        int headerDefaultSize = 0, headerMinimumSize = 0;   // table view: vertical header hidden

        // A group box's layout chain (outer may be null: the inner grid sits on
        // the box; a grid outer holds the inner grid at innerRow,innerColumn),
        // or a scroll area's contents widget and its grid.
        MakeLayout outer = nullptr;
        // Names are passed along with the makers because a layout's name is both its object name
        // and, for the inner one, the key of its section.
        const char *outerName = nullptr;
        MakeLayout inner = nullptr;
        const char *innerName = nullptr;
        // Must be set through innerAt when the outer layout is a grid; the -1 is no usable cell.
        // With a box layout as outer they are not read.
        int innerRow = -1, innerColumn = -1;
        MakeWidget makeContents = nullptr;
        const char *contentsName = nullptr;
        // Starting geometry of the contents widget, which the scroll area adjusts later.
        int contentsWidth = 0, contentsHeight = 0;

        // This and the following modifiers copy the row, change the copy and return it. They can
        // therefore be chained on a temporary in the table, in any order, as in span(3,
        // 1).policy(P::MinimumMinimum).
        FormRow span(int rows, int columns) const { FormRow r = *this; r.rowSpan = rows; r.columnSpan = columns; return r; }
        FormRow centred() const { FormRow r = *this; r.align = Align::Centre; return r; }
        FormRow rightAligned() const { FormRow r = *this; r.align = Align::Right; return r; }
        FormRow tip(const char *t) const { FormRow r = *this; r.toolTip = t; return r; }
        FormRow status(const char *t) const { FormRow r = *this; r.statusTip = t; return r; }
        FormRow withPrefix(const char *t) const { FormRow r = *this; r.prefix = t; return r; }
        FormRow withSuffix(const char *t) const { FormRow r = *this; r.suffix = t; return r; }
        FormRow step(double s) const { FormRow r = *this; r.singleStep = s; return r; }
        FormRow policy(Policy p) const { FormRow r = *this; r.sizePolicy = p; return r; }
        FormRow plain() const { FormRow r = *this; r.plainFont = true; return r; }
        FormRow minimumSize(int w, int h) const { FormRow r = *this; r.minimumWidth = w; r.minimumHeight = h; return r; }
        // Gives the cell of the inner grid within the outer grid, not the cell of the group box;
        // that one comes from the row and column passed to group().
        FormRow innerAt(int row_, int column_) const { FormRow r = *this; r.innerRow = row_; r.innerColumn = column_; return r; }
        FormRow contentsSize(int w, int h) const { FormRow r = *this; r.contentsWidth = w; r.contentsHeight = h; return r; }
        // Takes the default size first and the minimum second. With 18 and 23, as the table has
        // it, the header raises 18 to its minimum and the rows come out 23 high.
        FormRow hiddenRowHeader(int defaultSize, int minimumSize_) const
        {
            FormRow r = *this;
            r.headerDefaultSize = defaultSize;
            r.headerMinimumSize = minimumSize_;
            return r;
        }
    };

    // Uses the form's name as translation context. translate() reads its source text as UTF-8, so
    // the degree signs in the table depend on the encoding of this header.
    static QString tr(const char *text)
    {
        return QCoreApplication::translate("Pexa2310_EngineeringCommands", text, nullptr);
    }

    // One instance exists per member. The type comes from the member itself: for groupBox_17,
    // declared QGroupBox *, T becomes QGroupBox. A control therefore gets its class from its
    // declaration, and the table cannot disagree with it.
    template <auto Member>
    static QWidget *makeWidget(Self &ui, QWidget *parent, const char *name)
    {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(ui.*Member)>>;
        T *w = new T(parent);
        w->setObjectName(QString::fromUtf8(name));
        // Stored at once, so the public member is valid as soon as its row has been built.
        ui.*Member = w;
        return w;
    }
    // Reads the member back for retranslateUi. It takes the ui object as argument because the
    // table is shared between instances and cannot hold widget pointers.
    template <auto Member>
    static QWidget *widgetOf(const Self &ui) { return ui.*Member; }
    // The counterpart for layouts. The new layout has no parent yet; the caller must put it on a
    // widget or into another layout, or nothing would own it.
    template <auto Member>
    static QLayout *makeLayout(Self &ui, const char *name)
    {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(ui.*Member)>>;
        T *l = new T();
        l->setObjectName(QString::fromUtf8(name));
        ui.*Member = l;
        return l;
    }
    // A spacer item is no QObject, so it has neither a name nor a parent; it belongs to the layout
    // it is added to.
    template <auto Member>
    static QSpacerItem *makeSpacer(Self &ui, bool vertical)
    {
        // A vertical spacer is 20 by 40 and expands in height, a horizontal one is 40 by 20 and
        // expands in width. The other direction stays at its minimum, so the spacer does not
        // stretch the grid there.
        ui.*Member = vertical ? new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding)
                              : new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        return ui.*Member;
    }

    // Starts a section: the rows after it, up to the next in(), belong to the layout of this name.
    // The name must match the layout's member exactly.
    static FormRow in(const char *layoutName)
    {
        FormRow r;
        r.kind = FormRow::Section;
        r.name = layoutName;
        return r;
    }
    // Base of the other widget rows. Its first three parameters are what EC_W expands to, so in
    // the table the cell follows right after the member.
    static FormRow widget(MakeWidget make, WidgetOf of, const char *name, int row, int column)
    {
        FormRow r;
        r.makeWidget = make;
        r.widget = of;
        r.name = name;
        r.row = row;
        r.column = column;
        return r;
    }
    static FormRow texted(MakeWidget make, WidgetOf of, const char *name, int row, int column, const char *text)
    {
        FormRow r = widget(make, of, name, row, column);
        r.text = text;
        return r;
    }
    // Takes integers; doubleSpin is there for fractional limits.
    static FormRow spin(MakeWidget make, WidgetOf of, const char *name, int row, int column, int minimum,
                        int maximum, int value)
    {
        FormRow r = widget(make, of, name, row, column);
        r.ranged = true;
        r.minimum = minimum;
        r.maximum = maximum;
        r.value = value;
        return r;
    }
    static FormRow doubleSpin(MakeWidget make, WidgetOf of, const char *name, int row, int column, int decimals,
                              double minimum, double maximum, double value)
    {
        // The zeros are stand-by values that are overwritten below. Passing the real limits
        // through spin's int parameters would cut them, 99.99 to 99 and 0.5 to 0.
        FormRow r = spin(make, of, name, row, column, 0, 0, 0);
        r.decimals = decimals;
        r.minimum = minimum;
        r.maximum = maximum;
        r.value = value;
        return r;
    }
    // Taking the array by reference lets the compiler count the entries, so the count follows when
    // one is added: paStepItems gives 8. A plain pointer would not be accepted.
    template <std::size_t N>
    static FormRow combo(MakeWidget make, WidgetOf of, const char *name, int row, int column,
                         const char *const (&items)[N])
    {
        FormRow r = widget(make, of, name, row, column);
        r.items = items;
        r.itemCount = int(N);
        return r;
    }
    // Meant for QFrame members, since applySettings reads the flag in its branch for frames.
    static FormRow horizontalLine(MakeWidget make, WidgetOf of, const char *name, int row, int column)
    {
        FormRow r = widget(make, of, name, row, column);
        r.horizontalLine = true;
        return r;
    }
    // A group box whose box or grid layout `outer` holds the grid `inner`.
    static FormRow group(MakeWidget make, WidgetOf of, const char *name, int row, int column, const char *title,
                         MakeLayout outer, const char *outerName, MakeLayout inner, const char *innerName)
    {
        // The title travels as the row's text; retranslateUi recognises the group box and uses it
        // as title.
        FormRow r = texted(make, of, name, row, column, title);
        r.outer = outer;
        r.outerName = outerName;
        r.inner = inner;
        r.innerName = innerName;
        return r;
    }
    // A group box with its grid directly on it.
    static FormRow group(MakeWidget make, WidgetOf of, const char *name, int row, int column, const char *title,
                         MakeLayout grid, const char *gridName)
    {
        // The null outer layout makes buildRow set the grid directly on the box.
        return group(make, of, name, row, column, title, nullptr, nullptr, grid, gridName);
    }
    // The unnamed WidgetOf takes up the accessor that the second EC_W brings along. It is not
    // needed, because the contents widget has no texts, but without the parameter the macro would
    // not fit.
    static FormRow scroll(MakeWidget make, WidgetOf of, const char *name, int row, int column,
                          MakeWidget contents, WidgetOf, const char *contentsName, MakeLayout grid,
                          const char *gridName)
    {
        FormRow r = widget(make, of, name, row, column);
        r.makeContents = contents;
        r.contentsName = contentsName;
        r.inner = grid;
        r.innerName = gridName;
        return r;
    }
    // A layout in a cell; its items, if any, are the section of its name.
    static FormRow layout(MakeLayout make, const char *name, int row, int column)
    {
        FormRow r;
        r.kind = FormRow::Layout;
        r.makeLayout = make;
        r.name = name;
        r.row = row;
        r.column = column;
        return r;
    }
    // Gets no name argument, as EC_S expands to the maker alone.
    static FormRow spacer(MakeSpacer make, bool vertical, int row, int column)
    {
        FormRow r;
        r.kind = FormRow::Spacer;
        r.makeSpacer = make;
        r.vertical = vertical;
        r.row = row;
        r.column = column;
        return r;
    }

    // Defined after the class, next to the macros its rows need; the vector is created on the
    // first call and shared by all instances.
    static const std::vector<FormRow> &formRows();

    // Creates the rows of one section with the given parent and puts them into
    // target, in table order.
    void buildSection(QWidget *parent, QLayout *target, const char *section)
    {
        const std::vector<FormRow> &rows = formRows();
        std::size_t i = 0;
        // Compares the text of the names, not their addresses, since equal literals need not share
        // storage. The first match wins, so a second section of the same name would never be read.
        while (i < rows.size() && !(rows[i].kind == FormRow::Section && std::strcmp(rows[i].name, section) == 0))
            ++i;
        // Starts behind the marker and stops at the next one. If the name was not found, i is
        // already at the end and nothing is built, which leaves a layout without a section empty.
        for (++i; i < rows.size() && rows[i].kind != FormRow::Section; ++i)
            buildRow(parent, target, rows[i]);
    }

    // Creates one item, fills it depth first and puts it into target. Sections are thus built when
    // their layout's row is reached, not where they stand in the table; this also fixes the
    // default tab order, which follows creation.
    void buildRow(QWidget *parent, QLayout *target, const FormRow &row)
    {
        // One of the two must match: a target that is neither a grid nor a box layout would leave
        // both null, and the code below uses box without a further test.
        auto *grid = qobject_cast<QGridLayout *>(target);
        auto *box = qobject_cast<QBoxLayout *>(target);
        switch (row.kind) {
        case FormRow::Section:
            return;
        case FormRow::Spacer: {
            QSpacerItem *item = row.makeSpacer(*this, row.vertical);
            if (grid)
                grid->addItem(item, row.row, row.column, row.rowSpan, row.columnSpan);
            else
                box->addItem(item);
            return;
        }
        case FormRow::Layout: {
            QLayout *layout = row.makeLayout(*this, row.name);
            // A layout is no widget, so its controls get the same parent as the controls around
            // it. A layout that led back to its own section would recurse without end.
            buildSection(parent, layout, row.name);
            if (grid)
                grid->addLayout(layout, row.row, row.column, row.rowSpan, row.columnSpan);
            else
                box->addLayout(layout);
            return;
        }
        case FormRow::Widget:
            break;
        }

        // Created with its final parent, which owns it from here on; putting it into the layout
        // below does not change that.
        QWidget *w = row.makeWidget(*this, parent, row.name);
        applySettings(w, row);
        if (auto *groupBox = qobject_cast<QGroupBox *>(w)) {
            // A group box must come from group(): a row made with widget() has no inner maker, and
            // this would call a null pointer.
            QLayout *inner = row.inner(*this, row.innerName);
            if (!row.outer) {
                groupBox->setLayout(inner);
                buildSection(groupBox, inner, row.innerName);
            } else {
                QLayout *outer = row.outer(*this, row.outerName);
                // The box takes the outer layout first; the inner grid is filled on its own and
                // then joined to it. Its controls are already children of groupBox, so nothing has
                // to change parents.
                groupBox->setLayout(outer);
                buildSection(groupBox, inner, row.innerName);
                // Only a grid needs the cell from innerAt; a box layout simply appends the inner
                // grid.
                if (auto *outerGrid = qobject_cast<QGridLayout *>(outer))
                    outerGrid->addLayout(inner, row.innerRow, row.innerColumn, 1, 1);
                else
                    static_cast<QBoxLayout *>(outer)->addLayout(inner);
            }
        } else if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->setWidgetResizable(true);
            // No parent here, because setWidget below hands the contents to the scroll area.
            QWidget *contents = row.makeContents(*this, nullptr, row.contentsName);
            contents->setGeometry(QRect(0, 0, row.contentsWidth, row.contentsHeight));
            QLayout *inner = row.inner(*this, row.innerName);
            // The layout must be on the contents before setWidget, for the same reason as in
            // setupUi.
            contents->setLayout(inner);
            buildSection(contents, inner, row.innerName);
            area->setWidget(contents);
        }
        // Done last, when the widget's own contents are complete. A box layout appends in table
        // order and ignores cell and span.
        if (grid)
            grid->addWidget(w, row.row, row.column, row.rowSpan, row.columnSpan);
        else
            box->addWidget(w);
    }

    // Applies what does not depend on the language. The branches go by the actual class of the
    // widget, so a setting that does not fit it, such as an alignment on a button, has no effect.
    static void applySettings(QWidget *w, const FormRow &row)
    {
        // Default keeps the policy that the widget class chose for itself, for instance the fixed
        // height of a push button.
        if (row.sizePolicy != Policy::Default) {
            // Minimum in both directions is the starting value, so MinimumMinimum needs no
            // assignment in the switch.
            QSizePolicy::Policy h = QSizePolicy::Minimum, v = QSizePolicy::Minimum;
            switch (row.sizePolicy) {
            case Policy::Default:
            case Policy::MinimumMinimum:
                break;
            case Policy::PreferredFixed:
                h = QSizePolicy::Preferred;
                v = QSizePolicy::Fixed;
                break;
            case Policy::FixedFixed:
                h = QSizePolicy::Fixed;
                v = QSizePolicy::Fixed;
                break;
            case Policy::PreferredExpanding:
                h = QSizePolicy::Preferred;
                v = QSizePolicy::Expanding;
                break;
            }
            QSizePolicy policy(h, v);
            policy.setHorizontalStretch(0);
            policy.setVerticalStretch(0);
            // A new QSizePolicy has this flag off, so it is carried over from the widget to keep
            // height-for-width layout working where the widget uses it.
            policy.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
            w->setSizePolicy(policy);
        }
        if (row.minimumWidth > 0 || row.minimumHeight > 0)
            w->setMinimumSize(QSize(row.minimumWidth, row.minimumHeight));
        if (row.plainFont) {
            // Setting weight and underline explicitly marks them as chosen for this widget, so
            // bold or underlined text of a parent is not inherited. The other font attributes
            // still are.
            QFont font;
            font.setBold(false);
            font.setUnderline(false);
            font.setWeight(QFont::Normal);
            w->setFont(font);
        }
        // The order of the branches matters: QLabel and QTableView are QFrames too and must be
        // tested before the QFrame branch at the end.
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (row.align == Align::Centre)
                label->setAlignment(Qt::AlignCenter);
            else if (row.align == Align::Right)
                label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
            // Decimals come first because the box rounds limits and value to the precision it has
            // at that moment, which is two places by default.
            if (row.decimals >= 0)
                spin->setDecimals(row.decimals);
            spin->setMinimum(row.minimum);
            spin->setMaximum(row.maximum);
            if (row.singleStep > 0)
                spin->setSingleStep(row.singleStep);
            spin->setValue(row.value);
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            // Minimum, maximum, then value. For 24000000 to 24250000 the first call also lifts the
            // default maximum of 99 to 24000000, and the second opens the range. The value goes
            // last because setValue clamps it to the current range.
            spin->setMinimum(int(row.minimum));
            spin->setMaximum(int(row.maximum));
            if (row.singleStep > 0)
                spin->setSingleStep(int(row.singleStep));
            spin->setValue(int(row.value));
        } else if (auto *view = qobject_cast<QTableView *>(w)) {
            // A QTableWidget comes through here as well; tableWidget_Diagnose has no header size
            // and keeps its header.
            if (row.headerDefaultSize > 0) {
                // Minimum first: the header raises a smaller default to its
                // minimum, which would otherwise be the style's.
                view->verticalHeader()->setVisible(false);
                view->verticalHeader()->setMinimumSectionSize(row.headerMinimumSize);
                view->verticalHeader()->setDefaultSectionSize(row.headerDefaultSize);
            }
        } else if (auto *frame = qobject_cast<QFrame *>(w)) {
            // Scroll areas also reach this branch, being frames, and are left alone because the
            // flag is not set.
            if (row.horizontalLine) {
                frame->setFrameShape(QFrame::HLine);
                frame->setFrameShadow(QFrame::Sunken);
            }
        }
    }
};

// The rows. EC_W names a widget member, EC_L a layout member, EC_S a spacer
// member; each row's arguments after the member are its cell, then its text.
#define EC_W(m) &Self::makeWidget<&Self::m>, &Self::widgetOf<&Self::m>, #m
// Expands to two arguments, maker and name. #m turns the member into the string that names the
// object and finds its section.
#define EC_L(m) &Self::makeLayout<&Self::m>, #m
#define EC_S(m) &Self::makeSpacer<&Self::m>

inline const std::vector<Ui_Pexa2310_EngineeringCommands::FormRow> &Ui_Pexa2310_EngineeringCommands::formRows()
{
    // Static, like the two arrays below, because the rows keep only a pointer to it. The order
    // here is the order in the combo box.
    static const char *const modulationItems[] = {
        "Pexa_2310_MODULATION_FSK", "Pexa_2310_MODULATION_FMSK", "Pexa_2310_MODULATION_CW",
        "Pexa_2310_MODULATION_FMCW_DOWN", "Pexa_2310_MODULATION_TOGGLE_TX_DATA",
        "Pexa_2310_MODULATION_MEASUREMENT_CW", "Pexa_2310_MODULATION_ONCE", "Pexa_3510_MODULATION_CW",
        "Pexa_3510_MODULATION_FSK", "Pexa_3510_MODULATION_FMCW", "Pexa_3510_MODULATION_6TOR",
        "Pexa_2310_MODULATION_FMCW_UP",
    };
    static const char *const paStepItems[] = {
        "PA_Bias 0", "PA_Bias 1", "PA_Bias 2", "PA_Bias 3", "PA_Bias 4", "PA_Bias 5", "PA_Bias 6", "PA_Bias 7",
    };
    static const char *const baudRateItems[] = {"9600", "38400", "57600", "115200", "230400"};
    // Used for both the tool tip and the status tip of spinBox_MMIC_amux, so the two cannot drift
    // apart.
    static const char *const amuxTip = "0=Vout_tx, 1=Vref_tx, 2=Vout_lo, 3=Vref_lo, 4=Vtemp, 5=test_signal1, "
                                       "6=test_signal2, 7=test_signal2";
    // Shared by the button and the spin box of the same row.
    static const char *const txReductionTip = "0=highest output power ...... 7=lowest output power";
    // V and H name the bare flag in spacer(); the macros and these short names are for the rows
    // below only.
    constexpr bool V = true;    // vertical spacer
    constexpr bool H = false;   // horizontal spacer
    using P = Policy;

    // Built once, on first use. A new control has to stand in the section of its layout, and a new
    // layout needs its own row or group before its section is ever read. A group title, cell or
    // span can be changed here alone. Two rows with the same cell would overlap on screen, since a
    // grid does not refuse that. Moving a row within a section changes the tab order, and in box
    // layouts also the position.
    static const std::vector<FormRow> rows = {
        // --- The grid of group boxes, in creation order ------------------------------------
        in("gridLayout_6"),
        group(EC_W(groupBox_17), 2, 3, "Read Analog Values", EC_L(verticalLayout_5), EC_L(gridLayout_26)),
        group(EC_W(groupBox_22), 0, 5, "Product Info", EC_L(horizontalLayout_16), EC_L(gridLayout_34)),
        group(EC_W(groupBox_23), 0, 3, "Command Status", EC_L(horizontalLayout_17), EC_L(gridLayout_35)),
        group(EC_W(groupBox_20), 0, 2, "Sensor Settings", EC_L(gridLayout_36), EC_L(gridLayout_37)).innerAt(1, 0),
        group(EC_W(groupBox_15), 2, 0, "FMCW Calibration Parameter", EC_L(horizontalLayout_12), EC_L(gridLayout_20)),
        layout(EC_L(horizontalLayout_8), 1, 1),    // groupBox_2
        group(EC_W(groupBox_16), 2, 1, "TxPower Parameter", EC_L(verticalLayout_4), EC_L(gridLayout_25)),
        group(EC_W(groupBox_21), 0, 0, "Calibrate Amplitude & Phase Correktion (E&P)", EC_L(horizontalLayout_15),
              EC_L(gridLayout_33)),
        group(EC_W(groupBox_5), 0, 1, "EEPROM Settings", EC_L(verticalLayout_8), EC_L(gridLayout_5)),
        group(EC_W(groupBox_18), 2, 5, "Read Analog Values", EC_L(verticalLayout_7), EC_L(gridLayout_28)),
        layout(EC_L(horizontalLayout_10), 1, 0),   // groupBox
        layout(EC_L(horizontalLayout_9), 1, 3),    // groupBox_3
        layout(EC_L(gridLayout_16), 1, 2),         // groupBox_14
        layout(EC_L(horizontalLayout), 1, 5),      // groupBox_6
        group(EC_W(groupBox_19), 2, 2, "Calibration", EC_L(gridLayout_29), EC_L(gridLayout_30)).innerAt(2, 0),
        group(EC_W(groupBox_25), 3, 0, "DSP-Temperature (Pexa-8630 only)", EC_L(verticalLayout_11),
              EC_L(gridLayout_38)).span(1, 2),
        group(EC_W(groupBox_4), 3, 2, "VCO characteristic", EC_L(gridLayout_8), EC_L(gridLayout_4)).innerAt(0, 1),

        in("horizontalLayout_8"),
        group(EC_W(groupBox_2), 0, 0, "MMIC - BGT24ATR11 v3.0", EC_L(verticalLayout), EC_L(gridLayout_3)),
        in("horizontalLayout_10"),
        group(EC_W(groupBox), 0, 0, "PLL - ADF4158", EC_L(horizontalLayout_11), EC_L(gridLayout)),
        in("horizontalLayout_9"),
        group(EC_W(groupBox_3), 0, 0, "Poti [0-255]", EC_L(horizontalLayout_7), EC_L(gridLayout_2)),
        in("gridLayout_16"),
        group(EC_W(groupBox_14), 0, 0, "MMIC - VQN60", EC_L(gridLayout_21), EC_L(gridLayout_22)).innerAt(2, 0),
        in("horizontalLayout"),
        group(EC_W(groupBox_6), 0, 0, "Beam", EC_L(gridLayout_7)),

        // Below the grid.
        in("verticalLayout_3"),
        group(EC_W(groupBox_24), 0, 0, "QUELT Protokoll", EC_L(verticalLayout_6), EC_L(gridLayout_27)),

        // --- Row 0 ---------------------------------------------------------------------------
        // groupBox_21 "Calibrate Amplitude & Phase Correktion (E&P)"
        in("gridLayout_33"),
        texted(EC_W(label_88), 0, 0, "Calibrate Amplitudes & Phases").span(1, 4),
        texted(EC_W(pushButton_25), 1, 0, "calibrate e&p"),
        spin(EC_W(spinBox_eAndP), 1, 1, 1, 255, 10).withPrefix("").withSuffix(" cycles"),
        spin(EC_W(spinBox_eAndP_bin), 1, 2, 0, 2048, 0).withPrefix("").withSuffix(" bin"),
        texted(EC_W(label_10), 1, 3, "0: max peak search").centred(),
        texted(EC_W(pushButton_calibrateEpCw), 2, 0, "calibrate e&p CW"),
        spin(EC_W(spinBox_epCwFrequency), 2, 1, 24000000, 24250000, 24000000).step(500).withSuffix(" kHz"),
        texted(EC_W(checkBox_epSave), 3, 0, "save E&P values to EEPROM").span(1, 2),
        texted(EC_W(pushButton_setEpValues), 4, 0, "set EP values"),
        texted(EC_W(pushButton_getEpValues), 4, 1, "get EP values"),
        spacer(EC_S(verticalSpacer_8), V, 5, 1),
        texted(EC_W(label_9), 6, 0, "E1 RAM:").centred(),
        doubleSpin(EC_W(doubleSpinBox_eValue_E1), 6, 1, 4, 0, 2, 1).step(0.01),
        texted(EC_W(label_58), 6, 2, "E2 RAM:").centred(),
        doubleSpin(EC_W(doubleSpinBox_eValue_E2), 6, 3, 4, 0, 2, 0).step(0.01),
        texted(EC_W(label_11), 7, 0, "P1 RAM:").centred(),
        doubleSpin(EC_W(doubleSpinBox_pValue_P1), 7, 1, 4, -0.5, 0.5, 0),
        texted(EC_W(label_59), 7, 2, "P2 RAM:").centred(),
        doubleSpin(EC_W(doubleSpinBox_pValue_P2), 7, 3, 4, -0.5, 0.5, 0),
        texted(EC_W(label_6), 8, 0, "I1 / Q1:").centred(),
        texted(EC_W(labelCalibrateEP_I1Q1), 8, 1, "invalid").centred(),
        texted(EC_W(label_29), 8, 2, "I2 / Q2:").centred(),
        texted(EC_W(labelCalibrateEP_I2Q2), 8, 3, "invalid").centred(),
        texted(EC_W(label_8), 9, 0, "I1 - Q1:").centred(),
        texted(EC_W(labelCalibrateEP_I1subQ1), 9, 1, "invalid").centred(),
        texted(EC_W(label_30), 9, 2, "I2 - Q2:").centred(),
        texted(EC_W(labelCalibrateEP_I2subQ2), 9, 3, "invlaid").centred(),
        texted(EC_W(label_91), 10, 0, "Measuer Amplitudes & Phases").span(1, 4),
        texted(EC_W(pushButton_26), 11, 0, "read amplitude/phase"),
        spin(EC_W(spinBox_AmplitudePhase), 11, 1, 1, 255, 10).withSuffix(" cycles"),
        spin(EC_W(spinBox_AmplitudePhase_search_bin), 11, 2, 0, 2048, 0).withSuffix(" bin"),
        texted(EC_W(label_120), 11, 3, "0: max peak search").centred(),
        scroll(EC_W(scrollArea), 12, 0, EC_W(scrollAreaWidgetContents), EC_L(gridLayout_17))
            .span(1, 4).minimumSize(0, 107).contentsSize(918, 88),
        spacer(EC_S(verticalSpacer_9), V, 13, 0),

        // The read-outs of "read amplitude/phase" inside scrollArea.
        in("gridLayout_17"),
        texted(EC_W(label_12), 0, 0, "Amplitude IA1:").centred(),
        texted(EC_W(label_13), 0, 1, "Amplitude QA1:").centred(),
        texted(EC_W(label_14), 0, 2, "Amplitude IB1:").centred(),
        texted(EC_W(label_16), 0, 3, "Amplitude QB1:").centred(),
        texted(EC_W(label_83), 0, 4, "Amplitude IQA1:").centred(),
        texted(EC_W(label_85), 0, 5, "Amplitude IQB1:").centred(),
        texted(EC_W(label_17), 0, 6, "Phase: IA1-QA1:").centred(),
        texted(EC_W(label_18), 0, 7, "Phase IB1-QB1:").centred(),
        texted(EC_W(label_19), 0, 8, "Phase IQA1-IQA2:").centred(),
        texted(EC_W(label_20), 0, 9, "Phase IQA1-IQB1").centred(),
        texted(EC_W(label_81), 0, 10, "Noise IQA1").centred(),
        texted(EC_W(label_Amp_IA1), 1, 0, "invalid").centred(),
        texted(EC_W(label_Amp_QA1), 1, 1, "invalid").centred(),
        texted(EC_W(label_Amp_IB1), 1, 2, "invalid").centred(),
        texted(EC_W(label_Amp_QB1), 1, 3, "invalid").centred(),
        texted(EC_W(label_amplitude_IQA1), 1, 4, "invalid").centred(),
        texted(EC_W(label_amplitude_IQB1), 1, 5, "invalid").centred(),
        texted(EC_W(label_phase_IA1_QA1), 1, 6, "invalid").centred(),
        texted(EC_W(label_phase_IB1_QB1), 1, 7, "invalid").centred(),
        texted(EC_W(label_phase_IQA1_IQA2), 1, 8, "invalid").centred(),
        texted(EC_W(label_phase_IQA1_IQB1), 1, 9, "invalid").centred(),
        texted(EC_W(label_noise_IQA1), 1, 10, "invalid").centred(),
        texted(EC_W(label_75), 2, 0, "Amplitude IA2:").centred(),
        texted(EC_W(label_76), 2, 1, "Amplitude QA2:").centred(),
        texted(EC_W(label_77), 2, 2, "Amplitude IB2:").centred(),
        texted(EC_W(label_78), 2, 3, "Amplitude QB2:").centred(),
        texted(EC_W(label_84), 2, 4, "Amplitude IQA2:").centred(),
        texted(EC_W(label_86), 2, 5, "Amplitude IQB2:").centred(),
        texted(EC_W(label_79), 2, 6, "Phase: IA2-QA2:").centred(),
        texted(EC_W(label_80), 2, 7, "Phase IB2-QB2").centred(),
        texted(EC_W(lll), 2, 8, "Phase IQB1-IQB2:").centred(),
        texted(EC_W(label_82), 2, 9, "Phase IQA2 - IQ2B").centred(),
        texted(EC_W(label_87), 2, 10, "Noise IQA2").centred(),
        texted(EC_W(label_Amp_IA2), 3, 0, "invalid").centred(),
        texted(EC_W(label_Amp_QA2), 3, 1, "invalid").centred(),
        texted(EC_W(label_Amp_IB2), 3, 2, "invalid").centred(),
        texted(EC_W(label_Amp_QB2), 3, 3, "invalid").centred(),
        texted(EC_W(label_amplitude_IQA2), 3, 4, "invalid").centred(),
        texted(EC_W(label_amplitude_IQB2), 3, 5, "invalid").centred(),
        texted(EC_W(label_phase_IA2_QA2), 3, 6, "invalid").centred(),
        texted(EC_W(label_phase_IB2_QB2), 3, 7, "invalid").centred(),
        texted(EC_W(label_phase_IQB1_IQB2), 3, 8, "invalid").centred(),
        texted(EC_W(label_phase_IQA2_IQB2), 3, 9, "invalid").centred(),
        texted(EC_W(label_noise_IQA2), 3, 10, "invalid").centred(),

        // groupBox_5 "EEPROM Settings"; 65535 is the top: the product code goes out as 16 bits.
        in("gridLayout_5"),
        texted(EC_W(pushButton_EEPROM_defaultSettings), 0, 0, "setDefaultSettings"),
        texted(EC_W(pushButton_EEPROM_factorySettings), 1, 0, "setFactorySettings"),
        texted(EC_W(pushButton_EEPROM_saveSensorSettings), 2, 0, "saveSensorSettings"),
        texted(EC_W(pushButton_EEPROM_reset), 3, 0, "Delete EEPROM"),
        texted(EC_W(pushButton_EEPROM_saveAllValues), 4, 0, "saveAllValues"),
        texted(EC_W(pushButton_EEPROM_saveApplicationSettings), 5, 0, "saveApplicationSettings"),
        texted(EC_W(pushButton_EEPROM_saveCalibrationSettings), 6, 0, "saveCalibrationSettings"),
        texted(EC_W(pushButton_EEPROM_setDefaultSettings), 7, 0, "setDefaultProductSettings"),
        spin(EC_W(spinBoxEEPROMDefaultProductSettings), 7, 1, 0, 65535, 0),
        texted(EC_W(pushButton_EEPROM_saveSensorAndApplicationSettings), 8, 0, "saveSensorAndApplicationSettings"),
        texted(EC_W(pushButton_EEPROM_test), 9, 0, "Test EEPROM"),
        spacer(EC_S(verticalSpacer_10), V, 10, 0),

        // groupBox_20 "Sensor Settings" (row 0 of gridLayout_36 stays empty)
        in("gridLayout_37"),
        texted(EC_W(pushButton_sensorSettingsRead), 0, 0, "Read Sensor Settings"),
        texted(EC_W(label_69), 1, 0, "f_center [GHz]"),
        doubleSpin(EC_W(doubleSpinBox_fCenter), 1, 1, 4, 0, 65000000, 0),
        texted(EC_W(label_67), 2, 0, "f_sweep [MHz]"),
        doubleSpin(EC_W(doubleSpinBox_fSweep), 2, 1, 4, 0, 5000, 0),
        texted(EC_W(label_89), 3, 0, "f_shift [MHz]"),
        doubleSpin(EC_W(doubleSpinBox_fShift), 3, 1, 4, 0, 250, 0),
        texted(EC_W(label_90), 4, 0, "Device Name").span(1, 2),
        texted(EC_W(label_57), 5, 0, "Serial Number Settings").span(1, 2),
        texted(EC_W(pushButtonGetSerialNumbers), 6, 0, "get Serial Numbers"),
        texted(EC_W(pushButtonSetSerialNumbers), 6, 1, "set Serial Numbers"),
        texted(EC_W(label_31), 7, 0, "System"),
        widget(EC_W(lineEditSerialSystem), 7, 1),
        texted(EC_W(label_32), 8, 0, "DSP"),
        widget(EC_W(lineEditSerialDSP), 8, 1),
        texted(EC_W(label_33), 9, 0, "RFE"),
        widget(EC_W(lineEditSerialRFE), 9, 1),
        spacer(EC_S(verticalSpacer_4), V, 10, 0),

        // groupBox_23 "Command Status"
        in("gridLayout_35"),
        texted(EC_W(label_37), 0, 0, "Command:"),
        texted(EC_W(label_CommandName), 1, 0, "invalid"),
        widget(EC_W(commandLED), 2, 0),
        layout(EC_L(horizontalLayout_5), 3, 0),
        texted(EC_W(pushButton_30), 4, 0, "Reset"),
        texted(EC_W(buttonCommandStart), 5, 0, "start").policy(P::PreferredFixed),
        texted(EC_W(pushButton_19), 6, 0, "stop").policy(P::PreferredFixed),
        texted(EC_W(pushButton_20), 7, 0, "selftest").policy(P::PreferredFixed),
        texted(EC_W(pushButton_21), 8, 0, "blockage"),
        group(EC_W(groupBox_12), 9, 0, "Error Management", EC_L(gridLayout_15)),
        spacer(EC_S(verticalSpacer_3), V, 10, 0),

        // groupBox_12 "Error Management"
        in("gridLayout_15"),
        texted(EC_W(pushButtonreadErrorBuffer), 0, 0, "read Error Buffer"),
        texted(EC_W(pushButtonresetErrorBuffer), 1, 0, "reset Error"),

        // groupBox_22 "Product Info": versions as major, fix point, minor
        in("gridLayout_34"),
        texted(EC_W(pushButtonGetProductInfo), 0, 0, "get Values").span(1, 2),
        texted(EC_W(pushButtonSetProductInfo), 0, 2, "set Values").span(1, 2),
        texted(EC_W(label_34), 1, 0, "Product"),
        widget(EC_W(lineEditProductInfo), 1, 1).span(1, 3),
        texted(EC_W(label_35), 2, 0, "DSP Hardware"),
        spin(EC_W(spinBoxDSPMajor), 2, 1, 0, 99, 0),
        spin(EC_W(spinBoxDSPFixpoint), 2, 2, 0, 99, 0),
        spin(EC_W(spinBoxDSPMinor), 2, 3, 0, 99, 0),
        texted(EC_W(label_36), 3, 0, "RFE Hardware"),
        spin(EC_W(spinBoxRFEMajor), 3, 1, 0, 99, 0),
        spin(EC_W(spinBoxRFEFixpoint), 3, 2, 0, 99, 0),
        spin(EC_W(spinBoxRFEMinor), 3, 3, 0, 99, 0),
        texted(EC_W(label_40), 4, 0, "Bootloader"),
        spin(EC_W(spinBoxBOOTMajor), 4, 1, 0, 99, 0),
        spin(EC_W(spinBoxBOOTFixpoint), 4, 2, 0, 99, 0),
        spin(EC_W(spinBoxBOOTMinor), 4, 3, 0, 99, 0),
        spacer(EC_S(verticalSpacer_2), V, 5, 0),

        // --- Row 1: hardware blocks ---------------------------------------------------------
        // groupBox "PLL - ADF4158"
        in("gridLayout"),
        texted(EC_W(pushButton), 0, 0, "Init"),
        spin(EC_W(spinBox_PLLInit), 0, 1, 0, 36000000, 0),
        texted(EC_W(label), 0, 2, "kHz"),
        texted(EC_W(pushButton_2), 1, 0, "Init FSK"),
        spin(EC_W(spinBox_PLL_FSKinit), 1, 1, 0, 35000000, 0),
        texted(EC_W(label_2), 1, 2, "kHz"),
        texted(EC_W(pushButton_3), 2, 0, "FSK"),
        texted(EC_W(checkBox_PLL_FSKenable), 2, 1, "start/stop"),
        texted(EC_W(pushButton_4), 3, 0, "set charge pump"),
        spin(EC_W(spinBox_PLL_SetChargePump), 3, 1, 0, 15, 0),
        texted(EC_W(pushButton_5), 4, 0, "set muxout signal"),
        spin(EC_W(spinBox_PLL_setMuxOutSignal), 4, 1, 0, 15, 0),
        texted(EC_W(pushButton_6), 5, 0, "get muxout pin"),
        texted(EC_W(label_3), 5, 1, ""),
        texted(EC_W(label_PLL_MuxOutPin), 5, 2, "invalid"),
        texted(EC_W(pushButton_modulation), 6, 0, "set modulation"),
        combo(EC_W(comboBox_modulation), 6, 1, modulationItems).span(1, 2),
        spacer(EC_S(verticalSpacer_12), V, 7, 0),

        // groupBox_2 "MMIC - BGT24ATR11 v3.0"
        in("gridLayout_3"),
        texted(EC_W(pushButton_mmic_init), 0, 0, "Init"),
        texted(EC_W(pushButton_mmic_enable), 1, 0, "enable"),
        texted(EC_W(checkBoxMMIC_enable), 1, 1, "on/off").tip("0=disable tx-power, 1=enable tx-power"),
        texted(EC_W(pushButton_mmic_amux), 2, 0, "amux out"),
        spin(EC_W(spinBox_MMIC_amux), 2, 1, 0, 7, 0).tip(amuxTip).status(amuxTip),
        texted(EC_W(pushButton_mmic_div16), 3, 0, "div16"),
        texted(EC_W(checkBox_MMIC_div16), 3, 1, "on/off").tip("0=enable 16 divider, 1=disable 16 divider"),
        texted(EC_W(pushButton_mmic_div64k), 4, 0, "div64k"),
        texted(EC_W(checkBox_MMIC_div64k), 4, 1, "on/off").tip("0=enable 64k divider, 1=disable 64k divider"),
        texted(EC_W(pushButton_mmic_lo_power), 5, 0, "lo power"),
        texted(EC_W(checkBox_MMIC_lo_power), 5, 1, "on/off").tip("0=low, 1=high high lo power output"),
        texted(EC_W(pushButton_tx_power), 6, 0, "tx power"),
        texted(EC_W(checkBox_MMIC_tx_power), 6, 1, "on/off").tip("0=low, 1=high high tx power output"),
        texted(EC_W(pushButton_lna_gain_reduction), 7, 0, "lna reduction"),
        texted(EC_W(checkBox_MMIC_lna_gain_reduction), 7, 1, "on/off")
            .tip("lna gain reduction, 0=higher nf signal, 1=lower nf signal"),
        texted(EC_W(pushButton_tx_reduction), 8, 0, "tx reduction").tip(txReductionTip),
        spin(EC_W(spinBox_MMIC_tx_power_reduction), 8, 1, 0, 7, 0).tip(txReductionTip),
        spacer(EC_S(verticalSpacer_6), V, 9, 0),

        // groupBox_14 "MMIC - VQN60" (rows 0 and 1 of gridLayout_21 stay empty; row 4 here too)
        in("gridLayout_22"),
        texted(EC_W(label_62), 0, 0, "PA-Step"),
        combo(EC_W(comboBox_VQN60_PA_Step), 0, 1, paStepItems),
        texted(EC_W(pushButton_VQN_set_PA), 0, 2, "set"),
        texted(EC_W(label_60), 1, 0, "DDS - AD9913 ").span(1, 3).plain(),
        texted(EC_W(label_64), 2, 0, "Start-Frequenz"),
        doubleSpin(EC_W(doubleSpinBox_AD9913_start_freq), 2, 1, 3, 50, 70, 50).withSuffix("GHz"),
        texted(EC_W(pushButton_AD9913_set_freq), 2, 2, "set").span(2, 1).policy(P::MinimumMinimum),
        texted(EC_W(label_63), 3, 0, "Stop-Frequenz"),
        doubleSpin(EC_W(doubleSpinBox_AD9913_stop_freq), 3, 1, 3, 50, 70, 50).withSuffix("GHz"),
        spacer(EC_S(verticalSpacer_14), V, 5, 0),
        spacer(EC_S(verticalSpacer_15), V, 5, 1),
        spacer(EC_S(verticalSpacer_16), V, 5, 2),

        // groupBox_3 "Poti [0-255]": I1, Q1, I2, Q2; the first row sets all four
        in("gridLayout_2"),
        texted(EC_W(pushButton_Get_all_Potis), 0, 0, "read all").span(2, 1).policy(P::MinimumMinimum),
        texted(EC_W(pushButton_Poti_Set_all), 0, 1, "set all values"),
        spin(EC_W(spinBox_PotiSetValue_all), 0, 2, 0, 255, 0),
        texted(EC_W(pushButton_Poti_Set_I1), 1, 1, "set poti I1"),
        spin(EC_W(spinBox_PotiSetValue_I1), 1, 2, 0, 255, 0),
        texted(EC_W(pushButton_Poti_Set_Q1), 2, 1, "set poti Q1"),
        spin(EC_W(spinBox_PotiSetValue_Q1), 2, 2, 0, 255, 0),
        texted(EC_W(pushButton_Write_all_Potis_EEPROM), 3, 0, "write to EEPROM").span(2, 1).policy(P::MinimumMinimum),
        texted(EC_W(pushButton_Poti_Set_I2), 3, 1, "set poti I2"),
        spin(EC_W(spinBox_PotiSetValue_I2), 3, 2, 0, 255, 0),
        texted(EC_W(pushButton_Poti_Set_Q2), 4, 1, "set poti Q2"),
        spin(EC_W(spinBox_PotiSetValue_Q2), 4, 2, 0, 255, 0),
        spacer(EC_S(verticalSpacer_13), V, 5, 1),

        // groupBox_6 "Beam"
        in("gridLayout_7"),
        texted(EC_W(pushButton_setBeam), 0, 0, "set Beam").span(1, 4),
        spin(EC_W(spinBox_setBeam), 1, 0, 1, 7, 1).span(1, 4),
        texted(EC_W(label_61), 2, 0, "Measurement Mode:").span(1, 2).plain(),
        texted(EC_W(label_65), 3, 0, "Oversampling").plain(),
        spacer(EC_S(horizontalSpacer_3), H, 3, 1).span(1, 2),
        texted(EC_W(checkBox_Enable_Oversampling), 3, 3, "").policy(P::FixedFixed),
        horizontalLine(EC_W(line_2), 4, 0).span(1, 4),
        texted(EC_W(label_15), 5, 0, "Envelope Calibration: (0 = reset)").span(1, 4),
        spin(EC_W(spinBoxCalibEnvelopeCycles), 6, 0, 0, 255, 50).span(1, 2).withSuffix(" cycles"),
        texted(EC_W(pushButtonCalibEnvelope), 6, 2, "calib").span(1, 2),
        horizontalLine(EC_W(line_3), 7, 0).span(1, 4),
        spacer(EC_S(verticalSpacer_17), V, 8, 1),

        // --- Row 2: calibration parameters and read-outs -------------------------------------
        // groupBox_15 "FMCW Calibration Parameter" (row 1 stays empty)
        in("gridLayout_20"),
        texted(EC_W(pushButton_calibrateBias), 0, 0, "Calibrate bias"),
        texted(EC_W(pushButton_27), 0, 1, "calibrate range"),
        texted(EC_W(labelSelfTest), 0, 2, "invalid"),
        texted(EC_W(labelBlockage), 0, 3, "invalid"),
        texted(EC_W(label_56), 2, 0, "Geradenkorrektur Parameter [m, t]").span(1, 2),
        texted(EC_W(label_38), 2, 2, "RAM"),
        texted(EC_W(label_39), 2, 3, "EEPROM"),
        texted(EC_W(pushButton_fmcwCalibParamsGKRead), 3, 0, "read all").span(3, 1).policy(P::MinimumMinimum),
        texted(EC_W(pushButton_fmcwCalibParamsGKSet_ch1_m), 3, 1, "set ch01 to RAM[m]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamM_ch1_RAM), 3, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamM_ch1_EEPROM), 3, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsGKSet_ch1_t), 4, 1, "set ch01 to RAM[t]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamT_ch1_RAM), 4, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamT_ch1_EEPROM), 4, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsGKSet_ch2_m), 5, 1, "set ch02 to RAM[m]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamM_ch2_RAM), 5, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamM_ch2_EEPROM), 5, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsGK_Set_EEPROM), 6, 0, "write to EEPROM").span(3, 1)
            .policy(P::MinimumMinimum),
        texted(EC_W(pushButton_fmcwCalibParamsGKSet_ch2_t), 6, 1, "set ch02 to RAM[t]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamT_ch2_RAM), 6, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamT_ch2_EEPROM), 6, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsGKSet_ch3_m), 7, 1, "set ch03 to RAM[m]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamM_ch3_RAM), 7, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamM_ch3_EEPROM), 7, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsGKSet_ch3_t), 8, 1, "set ch03 to RAM[t]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamT_ch3_RAM), 8, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamT_ch3_EEPROM), 8, 3, "invalid"),
        texted(EC_W(label_54), 9, 0, "Interpolations-Feinkorrektur Parameter [a, phi]").span(1, 4),
        texted(EC_W(pushButton_fmcwCalibParamsIKRead), 10, 0, "read all").span(3, 1).policy(P::MinimumMinimum),
        texted(EC_W(pushButton_fmcwCalibParamsIKSet_ch1_a), 10, 1, "set ch01 to RAM[a]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamA_ch1_RAM), 10, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamA_ch1_EEPROM), 10, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsIKSet_ch1_phi), 11, 1, "set ch01 to RAM[phi]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamPhi_ch1_RAM), 11, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamPhi_ch1_EEPROM), 11, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsIKSet_ch2_a), 12, 1, "set ch02 to RAM[a]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamA_ch2_RAM), 12, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamA_ch2_EEPROM), 12, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsIK_Set_EEPROM), 13, 0, "write to EEPROM").span(3, 1)
            .policy(P::MinimumMinimum),
        texted(EC_W(pushButton_fmcwCalibParamsIKSet_ch2_phi), 13, 1, "set ch02 to RAM[phi]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamPhi_ch2_RAM), 13, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamPhi_ch2_EEPROM), 13, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsIKSet_ch3_a), 14, 1, "set ch03 to RAM[a]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamA_ch3_RAM), 14, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamA_ch3_EEPROM), 14, 3, "invalid"),
        texted(EC_W(pushButton_fmcwCalibParamsIKSet_ch3_phi), 15, 1, "set ch03 to RAM[phi]"),
        doubleSpin(EC_W(doubleSpinBox_fmcwCalibParamPhi_ch3_RAM), 15, 2, 6, -99.99, 99.99, 0),
        texted(EC_W(label_fmcwCalibParamPhi_ch3_EEPROM), 15, 3, "invalid"),
        spacer(EC_S(verticalSpacer_5), V, 16, 0),

        // groupBox_16 "TxPower Parameter"
        in("gridLayout_25"),
        texted(EC_W(pushButton_23), 0, 0, "set TX power offset"),
        doubleSpin(EC_W(doubleSpinBox_TXPowerOffset), 0, 1, 2, 0, 650, 0).withPrefix("").withSuffix("dB"),
        texted(EC_W(pushButton_22), 1, 0, "get TX power"),
        texted(EC_W(labelTXPower), 1, 1, "invalid"),
        spacer(EC_S(verticalSpacer_7), V, 2, 0),

        // groupBox_19 "Calibration" (rows 0 and 1 of gridLayout_29 stay empty); the
        // frequencies go out as 16 bits, so they stop at 65535
        in("gridLayout_30"),
        texted(EC_W(label_73), 0, 0, "Calibrate Potis"),
        texted(EC_W(pushButton_24), 1, 0, "calibrate Potis"),
        spin(EC_W(spinBoxPoti), 1, 1, 0, 100, 0).withSuffix(" %"),
        texted(EC_W(checkBoxPoti), 1, 2, "same Value"),
        texted(EC_W(label_4), 2, 1, "I1:"),
        texted(EC_W(labelCalibratePotis_I1), 2, 2, "invalid"),
        texted(EC_W(label_5), 3, 1, "Q1:"),
        texted(EC_W(labelCalibratePotis_Q1), 3, 2, "invalid"),
        texted(EC_W(label_7), 4, 1, "I2:"),
        texted(EC_W(labelCalibratePotis_I2), 4, 2, "invalid"),
        texted(EC_W(label_74), 5, 1, "Q2:"),
        texted(EC_W(labelCalibratePotis_Q2), 5, 2, "invalid"),
        texted(EC_W(label_68), 6, 0, "Read VCO Sloope").span(1, 3),
        texted(EC_W(pushButton_18), 7, 0, "read vco slope"),
        texted(EC_W(label_41), 7, 1, "frequency 1"),
        spin(EC_W(spinBox_ReadVcoFrequency1), 7, 2, 0, 65535, 0),
        texted(EC_W(label_ReadVcoFrequencySlope), 8, 0, "invalid"),
        texted(EC_W(label_42), 8, 1, "frequency 2"),
        spin(EC_W(spinBox_ReadVcoFrequency2), 8, 2, 0, 65535, 0),
        spacer(EC_S(verticalSpacer_18), V, 9, 0),

        // groupBox_17 "Read Analog Values": captions left, read-outs right
        in("gridLayout_26"),
        texted(EC_W(pushButton_29), 0, 0, "read analog"),
        spacer(EC_S(horizontalSpacer), H, 0, 1),
        texted(EC_W(label_21), 1, 0, "DSP Temperature:").centred(),
        texted(EC_W(label_AnalogDSPTemp), 1, 1, "invalid").centred(),
        texted(EC_W(label_22), 2, 0, "RFE Temperature:").centred(),
        texted(EC_W(label_AnalogRFETemp), 2, 1, "invalid").centred(),
        texted(EC_W(label_23), 3, 0, "Tx Power:").centred(),
        texted(EC_W(label_AnalogTXPower), 3, 1, "invalid").centred(),
        texted(EC_W(label_24), 4, 0, "Voltage:").centred(),
        texted(EC_W(label_AnalogVoltage), 4, 1, "invalid").centred(),
        texted(EC_W(label_25), 5, 0, "Voltage 3V5:").centred(),
        texted(EC_W(label_Analog_3V5), 5, 1, "invalid").centred(),
        texted(EC_W(label_26), 6, 0, "Voltage 3V3_analog:").centred(),
        texted(EC_W(label_Analog_3V3_analog), 6, 1, "invalid").centred(),
        texted(EC_W(label_27), 7, 0, "Voltage 3V3_digita:l").centred(),
        texted(EC_W(label_Analog_3V3_digital), 7, 1, "invalid").centred(),
        texted(EC_W(label_28), 8, 0, "V_tune:").centred(),
        texted(EC_W(label_Analog_Vtune), 8, 1, "invalid").centred(),
        spacer(EC_S(verticalSpacer), V, 9, 0),

        // groupBox_18 "Read Analog Values", the validation (row 2 stays empty)
        in("gridLayout_28"),
        texted(EC_W(pushButton_28), 0, 0, "validate"),
        spacer(EC_S(horizontalSpacer_2), H, 0, 1),
        texted(EC_W(label_44), 1, 0, "Range [m]").centred(),
        texted(EC_W(label_Range), 1, 1, "invalid").centred(),
        texted(EC_W(label_46), 3, 0, "Angle [°]").centred(),
        texted(EC_W(label_Angle), 3, 1, "invalid").centred(),
        texted(EC_W(label_48), 4, 0, "Velocity [km/h]").centred(),
        texted(EC_W(label_Velocity), 4, 1, "invalid").centred(),
        texted(EC_W(label_50), 5, 0, "Amplitude [dB]").centred(),
        texted(EC_W(label_SignalAmplitude), 5, 1, "invalid").centred(),
        texted(EC_W(label_52), 6, 0, "Image Amplitude [dB]").centred(),
        texted(EC_W(label_ImageRejection), 6, 1, "invalid").centred(),
        spacer(EC_S(verticalSpacer_11), V, 7, 0),
        texted(EC_W(label_96), 8, 0, "Quelt Protokoll"),
        texted(EC_W(checkBox), 8, 1, "Enable"),

        // --- Row 3 and below ------------------------------------------------------------------
        // groupBox_25 "DSP-Temperature (Pexa-8630 only)" (column 3 stays empty)
        in("gridLayout_38"),
        texted(EC_W(pushButton_readDspTemperature), 0, 0, "read temperature").span(2, 1).policy(P::MinimumMinimum),
        texted(EC_W(label_dspTemperatureDegree), 0, 1, "invalid").rightAligned(),
        texted(EC_W(labelTXPower_7), 0, 2, "[°C]"),
        texted(EC_W(pushButton_calibrateDspTemperature), 0, 5, "calibrate temperature offset").span(2, 1)
            .policy(P::MinimumMinimum),
        texted(EC_W(label_Umgebungstemperatur), 0, 6, "Umgebungstemperatur").span(2, 1),
        doubleSpin(EC_W(doubleSpinBox_Umgebungstemperatur), 0, 7, 2, -60, 200, 0).span(2, 1)
            .withPrefix("").withSuffix("°C"),
        texted(EC_W(label_dspTemperatureDigits), 1, 1, "invalid").rightAligned(),
        texted(EC_W(labelTXPower_9), 1, 2, "[digit]"),
        spacer(EC_S(horizontalSpacer_4), H, 1, 4),
        horizontalLine(EC_W(line), 2, 0).span(1, 3),
        texted(EC_W(pushButton_readSlopeAndOffset), 3, 0, "read slope and offset"),
        texted(EC_W(labelTXPower_4), 3, 1, "temperature slope:").rightAligned(),
        spin(EC_W(spinBox_temperatureSlope), 3, 2, -32768, 32767, 0),
        texted(EC_W(pushButton_writeSlopeAndOffset), 4, 0, "write slope and offset"),
        texted(EC_W(labelTXPower_5), 4, 1, "temperature offset:").rightAligned(),
        spin(EC_W(spinBox_temperatureOffset), 4, 2, 0, 65535, 0),
        spacer(EC_S(verticalSpacer_19), V, 5, 0),

        // groupBox_4 "VCO characteristic" (column 0 of gridLayout_8 stays empty)
        in("gridLayout_4"),
        texted(EC_W(pushButton_calibrateVCO), 0, 0, "calibrate"),
        texted(EC_W(label_calibVCOstatus), 0, 1, "Status:"),
        texted(EC_W(pushButton_calibrateVCO_Read), 1, 0, "read"),
        widget(EC_W(tableView_vco_characteristic), 2, 0).span(2, 3).minimumSize(350, 200).hiddenRowHeader(18, 23),

        // groupBox_24 "QUELT Protokoll"; the sensor-init block holds signed angles, so
        // the two angle boxes take negative values
        in("gridLayout_27"),
        texted(EC_W(pushButton_Lese_Info), 0, 0, "Lese Info"),
        texted(EC_W(label_92), 1, 0, "Firmware"),
        texted(EC_W(label_Firmware_1), 1, 1, "invalid"),
        texted(EC_W(label_Firmware_2), 1, 2, "invalid"),
        texted(EC_W(label_Firmware_3), 1, 3, "invalid"),
        texted(EC_W(label_93), 2, 0, "Seriennummer"),
        texted(EC_W(label_Seriennummer), 2, 1, "invalid"),
        texted(EC_W(label_94), 3, 0, "Hardware"),
        texted(EC_W(label_Hardware_1), 3, 1, "invalid"),
        texted(EC_W(label_Hardware_2), 3, 2, "invalid"),
        texted(EC_W(label_Hardware_3), 3, 3, "invalid"),
        texted(EC_W(pushButton_Schreibe_Baudrate), 4, 0, "Schreiben Baudrate"),
        combo(EC_W(comboBox_Baudrate), 4, 1, baudRateItems),
        widget(EC_W(tableWidget_Diagnose), 4, 3).span(13, 1).policy(P::PreferredExpanding),
        texted(EC_W(pushButton_Lese_Temperatur), 5, 0, "Lese Temperatur"),
        texted(EC_W(label_Temperatur), 5, 1, "invalid"),
        texted(EC_W(pushButton_Lese_Einbauwinkel), 6, 0, "Lese Einbauwinkel"),
        texted(EC_W(label_Einbauwinkel), 6, 1, "invalid"),
        texted(EC_W(pushButton_Lese_Inititialisierung), 7, 0, "Lese Initialisierung"),
        texted(EC_W(pushButton_Schreibe_Intialisierung), 7, 1, "Schreibe Initialisierung"),
        texted(EC_W(label_95), 8, 0, "Winkel Links/Rechts [°]"),
        doubleSpin(EC_W(doubleSpinBox_Initialisierung_Winkel_Links), 8, 1, 2, -99.99, 99.99, 0),
        doubleSpin(EC_W(doubleSpinBox_Initialisierung_Winkel_Rechts), 8, 2, 2, -99.99, 99.99, 0),
        texted(EC_W(label_100), 9, 0, "Abstand min/max [m]"),
        doubleSpin(EC_W(doubleSpinBox_Initialisierung_Abstand_min), 9, 1, 2, 0, 99.99, 0),
        doubleSpin(EC_W(doubleSpinBox_Initialisierung_Abstand_max), 9, 2, 2, 0, 99.99, 0),
        texted(EC_W(label_101), 10, 0, "Geschwindigkeit min/max [m/s]"),
        doubleSpin(EC_W(doubleSpinBox_Initialisierung_Geschwindigkeit_min), 10, 1, 2, 0, 99.99, 0),
        doubleSpin(EC_W(doubleSpinBox_Initialisierung_Geschwindigkeit_max), 10, 2, 2, 0, 99.99, 0),
        texted(EC_W(label_102), 11, 0, "Filter Typ"),
        spin(EC_W(spinBox_Initialisierung_Filtertyp), 11, 1, 0, 10, 0),
        texted(EC_W(label_103), 12, 0, "Richtung"),
        spin(EC_W(spinBox_Initialisierung_Richtung), 12, 1, 0, 10, 0),
        texted(EC_W(pushButton_Lese_Geschwindigkeit), 13, 0, "Lese Geschwindigkeit CA"),
        texted(EC_W(label_Geschwindigkeit_gefiltert), 13, 1, "invalid"),
        texted(EC_W(pushButton_Lese_Geschwindigkeitsarray), 14, 0, "Lese Geschwindigkeitsarray CB"),
        texted(EC_W(pushButton_Lese_Geschwindigkeit_Diagnose_CC), 15, 0, "Lese Geschwindigkeit Diagnose CC"),
        texted(EC_W(pushButton_Reset), 16, 0, "Reset Sensor"),
        spacer(EC_S(verticalSpacer_20), V, 17, 0),
    };
    // The reference stays valid for the rest of the program, so callers may iterate over it
    // without a copy.
    return rows;
}

#undef EC_W
#undef EC_L
#undef EC_S

namespace Ui {
    // Lets the window's own class use the same name outside namespace Ui and be declared against a
    // forward declaration of this type.
    class Pexa2310_EngineeringCommands : public Ui_Pexa2310_EngineeringCommands {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2310_ENGINEERINGCOMMANDS_H
