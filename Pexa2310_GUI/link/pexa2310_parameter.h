/*
 * The sensor parameter block: the protocol object's picture of the connected
 * sensor, filled field by field by the reply decoders and copied out whole.
 * Copied and queued as bytes, so every offset is fixed and checked below.
 */
#ifndef PEXA2310_PARAMETER_H
#define PEXA2310_PARAMETER_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version record; a version reply sends major, fixpoint, minor in that order. */
typedef struct T_VERSIONINFO {
    uint16_t major;
    uint16_t minor;
    uint16_t fixpoint;
} T_VERSIONINFO;

/* Settings of one switching output (D4 01xx, 02xx, 03xx; xx = field id). */
typedef struct Pexa2310_output_t {
    uint32_t  enabled;          /* 00 */
    uint32_t  risingDelay;      /* 01 */
    uint32_t  fallingDelay;     /* 02 */
    uint32_t  parameter03;      /* 03 */
    uint32_t  setting1;         /* 04 */
    uint32_t  setting2;         /* 05 */
    float32_t parameter06;      /* 06 */
    float32_t parameter07;      /* 07 */
    float32_t minRange;         /* 08 */
    float32_t maxRange;         /* 09 */
    float32_t minSignalQuality; /* 0A */
    float32_t maxSignalQuality; /* 0B */
    float32_t minVelocity;      /* 0C */
    float32_t maxVelocity;      /* 0D */
    uint32_t  directionFlags;   /* 0E */
    uint32_t  filter;           /* 15 */
    uint32_t  signal;           /* 16 */
    uint32_t  filterWeight;     /* 17 */
    uint32_t  parameter18;      /* 18 */
} Pexa2310_output_t;

typedef struct Pexa2310_parameter_t {
    sint32_t          selfTest;                    /* D1 0002 */
    sint32_t          blockage;                    /* D1 0003 */
    float32_t         txPowerMMIC;                 /* D1 0100 */
    float32_t         txPower;                     /* D1 011E */
    float32_t         txPowerOffset;               /* D1 0101 */
    uint32_t          calibrationPotis[4];         /* D1 0102: I1, Q1, I2, Q2 */
    float32_t         epCalibration[8];            /* D1 0103: ampl I1Q1, ampl I2Q2, phase I1Q1, phase I2Q2, E1, P1, E2, P2 */
    float32_t         amplitudePhase[22];          /* D1 0104, in the order of signalAmplitudePhase */
    uint32_t          vcoFrequencySlope;           /* D1 0107 */
    float32_t         analogValues[8];             /* D1 0108 */
    sint32_t          pllMuxOutPin;                /* D1 E005 */
    uint8_t           sensorProtocolInfo[3][10];   /* FC AF, as received */
    T_VERSIONINFO     firmwareVersion;             /* D6 0101 */
    T_VERSIONINFO     dspHardwareVersion;          /* D6 0102 */
    T_VERSIONINFO     rfeHardwareVersion;          /* D6 0103 */
    T_VERSIONINFO     bootloaderVersion;           /* D6 0220 */
    uint8_t           reserved_0x0FA[10];
    uint32_t          serialNumber;                /* D2 0000 */
    uint16_t          productCode;                 /* D6 0104 */
    uint8_t           reserved_0x10A[2];
    sint32_t          modulation;                  /* D2 0005, modulation_type_t */
    uint8_t           reserved_0x110[4];
    uint16_t          rangeArea;                   /* D2 0010 */
    uint16_t          deviceAddress;               /* D2 0001 */
    uint16_t          frequencyChannel;            /* D2 0004 */
    uint8_t           reserved_0x11A[2];
    float32_t         thresholdAlpha_dB;           /* D6 00D6 */
    float32_t         thresholdAlphaCopy_dB;       /* D6 00D6, second copy */
    float32_t         thresholdAlphaUK_dB;         /* no reply fills it; the 00D7 setter stores here */
    float32_t         thresholdAlphaUS_dB;         /* no reply fills it; the 00D8 setter stores here */
    float32_t         thresholdBeta_dB;            /* D2 000B */
    float32_t         thresholdMarginLeft_dB;      /* D2 0016 */
    float32_t         thresholdMarginRight_dB;     /* D2 0017 */
    float32_t         thresholdOffset_dB;          /* D2 0018 */
    uint16_t          thresholdBins;               /* D2 0019 */
    uint8_t           reserved_0x13E[2];
    uint32_t          sweepFrequency;              /* D2 0008, bandwidth */
    uint16_t          detectionProcessing;         /* D4 0600 */
    uint8_t           lineFilter1Enabled;          /* D4 0000 */
    uint8_t           reserved_0x147;
    uint32_t          lineFilter1Frequency;        /* D4 0000 */
    uint32_t          lineFilter1Threshold;        /* D4 0000, reply / 10 */
    uint8_t           lineFilter2Enabled;          /* D4 0001 */
    uint8_t           reserved_0x151[3];
    uint32_t          lineFilter2Frequency;        /* D4 0001 */
    uint32_t          lineFilter2Threshold;        /* D4 0001 */
    Pexa2310_output_t output1;                     /* D4 01xx */
    double            sensorInitRightAngle;        /* FC 41, degrees */
    double            sensorInitLeftAngle;         /* FC 41, degrees */
    double            sensorInitMinVelocity;       /* FC 41, m/s */
    double            sensorInitMaxVelocity;       /* FC 41, m/s */
    double            sensorInitMinRange;          /* FC 41, m */
    double            sensorInitMaxRange;          /* FC 41, m */
    uint32_t          sensorInitFilterType;        /* FC 41 */
    uint32_t          sensorInitDirection;         /* FC 41 */
    uint16_t          actualBeamNumber;            /* D2 0013 */
    uint8_t           reserved_0x1E2[2];
    Pexa2310_output_t output2;                     /* D4 02xx */
    Pexa2310_output_t output3;                     /* D4 03xx */
    uint16_t          elevationEnable;             /* D4 0500 */
    uint16_t          azimuthEnable;               /* D4 0501 */
    uint16_t          elevationAngle;              /* D4 0502 */
    uint16_t          parameter0503;               /* D4 0503 */
    uint16_t          elevationHeight;             /* D4 0504 */
    uint16_t          azimuthOffset;               /* D4 0505 */
    float32_t         rangeFactor;                 /* D6 00E0, channel 0, place 0 */
    float32_t         rangeOffset;                 /* D6 00F0, channel 0, place 0 */
    uint16_t          thresholdAlgorithm;          /* D4 0601 */
    uint16_t          thresholdInterval;           /* D4 0602 */
    uint16_t          automaticAmplification[6];   /* D4 0700: #2, #3, #4, #5, #1, #6 */
    float32_t         validateValues[5];           /* D1 0106: amplitude, image rejection, velocity km/h, range, angle */
    uint16_t          thresholdParameterBin[5];    /* D2 001E-0022 */
    sint16_t          thresholdParameterValue[5];  /* D2 001E-0022, reply / 10 */
    float32_t         currentInterfaceCorrection[4]; /* D1 ED37: factor, offset, CalibMinRange, CalibMaxRange */
} Pexa2310_parameter_t;

PEXA_ASSERT_SIZE(T_VERSIONINFO, 6);
PEXA_ASSERT_OFFSET(T_VERSIONINFO, major, 0);
PEXA_ASSERT_OFFSET(T_VERSIONINFO, minor, 2);
PEXA_ASSERT_OFFSET(T_VERSIONINFO, fixpoint, 4);

PEXA_ASSERT_SIZE(Pexa2310_output_t, 76);
PEXA_ASSERT_OFFSET(Pexa2310_output_t, parameter06, 6 * 4);
PEXA_ASSERT_OFFSET(Pexa2310_output_t, directionFlags, 14 * 4);
PEXA_ASSERT_OFFSET(Pexa2310_output_t, filter, 15 * 4);
PEXA_ASSERT_OFFSET(Pexa2310_output_t, parameter18, 18 * 4);

PEXA_ASSERT_SIZE(Pexa2310_parameter_t, 728);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, selfTest, 0x000);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, blockage, 0x004);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, txPowerMMIC, 0x008);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, txPower, 0x00C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, txPowerOffset, 0x010);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, calibrationPotis, 0x014);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, epCalibration, 0x024);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, amplitudePhase, 0x044);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, vcoFrequencySlope, 0x09C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, analogValues, 0x0A0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, pllMuxOutPin, 0x0C0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorProtocolInfo, 0x0C4);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, firmwareVersion, 0x0E2);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, dspHardwareVersion, 0x0E8);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, rfeHardwareVersion, 0x0EE);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, bootloaderVersion, 0x0F4);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, reserved_0x0FA, 0x0FA);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, serialNumber, 0x104);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, productCode, 0x108);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, modulation, 0x10C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, rangeArea, 0x114);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, deviceAddress, 0x116);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, frequencyChannel, 0x118);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdAlpha_dB, 0x11C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdAlphaCopy_dB, 0x120);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdAlphaUK_dB, 0x124);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdBeta_dB, 0x12C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdMarginLeft_dB, 0x130);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdMarginRight_dB, 0x134);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdOffset_dB, 0x138);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdBins, 0x13C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sweepFrequency, 0x140);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, detectionProcessing, 0x144);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, lineFilter1Enabled, 0x146);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, lineFilter1Frequency, 0x148);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, lineFilter1Threshold, 0x14C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, lineFilter2Enabled, 0x150);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, lineFilter2Frequency, 0x154);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, lineFilter2Threshold, 0x158);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, output1, 0x15C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitRightAngle, 0x1A8);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitLeftAngle, 0x1B0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitMinVelocity, 0x1B8);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitMaxVelocity, 0x1C0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitMinRange, 0x1C8);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitMaxRange, 0x1D0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitFilterType, 0x1D8);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, sensorInitDirection, 0x1DC);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, actualBeamNumber, 0x1E0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, output2, 0x1E4);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, output3, 0x230);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, elevationEnable, 0x27C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, azimuthOffset, 0x286);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, rangeFactor, 0x288);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, rangeOffset, 0x28C);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdAlgorithm, 0x290);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdInterval, 0x292);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, automaticAmplification, 0x294);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, validateValues, 0x2A0);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdParameterBin, 0x2B4);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, thresholdParameterValue, 0x2BE);
PEXA_ASSERT_OFFSET(Pexa2310_parameter_t, currentInterfaceCorrection, 0x2C8);

#ifdef __cplusplus
}
#endif

#endif /* PEXA2310_PARAMETER_H */
