/*
 * Shared plain-C types of the Pexa tool: the fixed-width names used between
 * subsystems, the enumerations, and the records that travel as bytes through
 * the ring buffers, the recordings and queued signals. Usable from C and C++.
 * Every size and offset the records promise is checked at compile time below.
 */
#ifndef PEXA2310_TYPES_H
#define PEXA2310_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fixed-width names. bool_t is 16 bits wide on purpose (it crosses interfaces). */
typedef float    float32_t;
typedef int8_t   sint8_t;
typedef int16_t  sint16_t;
typedef int32_t  sint32_t;
typedef int64_t  sint64_t;
typedef uint16_t bool_t;

/* The second set of the same widths, used by some signal signatures. */
typedef float    float32_it;
typedef uint8_t  uint8_it;
typedef uint16_t uint16_it;
typedef uint32_t uint32_it;
typedef uint64_t uint64_it;
typedef int8_t   sint8_it;
typedef int16_t  sint16_it;
typedef int32_t  sint32_it;
typedef int64_t  sint64_it;

#define Pexa2310_MAX_FFT_SIZE        2048
#define Pexa8630_MAX_FFT_SIZE        2048
#define Pexa2310_MAX_TARGETS         30
#define Pexa2310_MAX_DETECTIONS      30
#define Pexa2310_MAX_IQ_CHANNELS     4
#define Pexa2310_RANGE_LIST_VALUES   9

/* Streaming state, equal to the record type of a streamingRecord. */
typedef enum Pexa2310_streamingState_t {
    Pexa2310_STREAMING_TARGETLIST_UNFILTERED = 0,
    Pexa2310_STREAMING_TARGETLIST_OUTPUT1    = 1,
    Pexa2310_STREAMING_TARGETLIST_OUTPUT2    = 2,
    Pexa2310_STREAMING_TARGETLIST_OUTPUT3    = 3,
    Pexa2310_STREAMING_RAW_IQ                = 4,
    Pexa2310_STREAMING_DETECTION_DATA        = 5,
    Pexa2310_STREAMING_PLAYBACK              = 6,  /* every record type accepted */
    Pexa2310_STREAMING_BEAM_VELOCITY         = 7,
    Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY   = 8,
    Pexa2310_STREAMING_BEAM_TARGETS          = 9,
    Pexa2310_STREAMING_BEAM_TARGETS_ROTATION = 12,
    Pexa2310_STREAMING_RANGE_LIST            = 13,
    Pexa2310_STREAMING_OFF                   = 14
} Pexa2310_streamingState_t;

typedef enum modulation_type_t {
    Pexa_2310_MODULATION_FSK            = 0,
    Pexa_2310_MODULATION_FMSK           = 1,
    Pexa_2310_MODULATION_CW             = 2,
    Pexa_2310_MODULATION_FMCW_DOWN      = 3,
    Pexa_2310_MODULATION_TOGGLE_TX_DATA = 4,
    Pexa_2310_MODULATION_MEASUREMENT_CW = 5,
    Pexa_2310_MODULATION_ONCE           = 6,
    Pexa_3510_MODULATION_CW             = 7,
    Pexa_3510_MODULATION_FSK            = 8,
    Pexa_3510_MODULATION_FMCW           = 9,
    Pexa_3510_MODULATION_6TOR           = 10,
    Pexa_2310_MODULATION_FMCW_UP        = 11
} modulation_type_t;

/* Product code as the sensor sends it (D6 0104); the values are the model numbers. */
typedef enum Pexa2310_product_defines_t {
    Pexa_PRODUCT_LINE2_0   = 0,
    Pexa_PRODUCT_VANDRO    = 2,   /* multi-beam model of the second line */
    Pexa_PRODUCT_LINE2_3   = 3,
    Pexa_PRODUCT_LINE2_4   = 4,
    Pexa_2310 = 2310, Pexa_2320 = 2320, Pexa_2330 = 2330, Pexa_2340 = 2340,
    Pexa_2380 = 2380, Pexa_2390 = 2390, Pexa_2410 = 2410, Pexa_2420 = 2420,
    Pexa_2430 = 2430, Pexa_2440 = 2440, Pexa_5520 = 5520, Pexa_8630 = 8630,
    Pexa_8640 = 8640, Pexa_8650 = 8650, Pexa_8660 = 8660, Pexa_8670 = 8670,
    Pexa_8680 = 8680, Pexa_8710 = 8710, Pexa_8830 = 8830, Pexa_9150 = 9150,
    Pexa_PRODUCT_NONE = 9999,     /* shown when no sensor is connected */
    /* Any 16-bit code a sensor sends is a value of the type. */
    Pexa_PRODUCT_MAX_ = 0x7FFFFFFF
} Pexa2310_product_defines_t;

/* Frequency channel selected for the sensor; -1 none. */
typedef sint32_t Pexa2310_channel_defines_t;
#define Pexa2310_CHANNEL_NONE (-1)

/* Where in the sensor a read-back value is kept; receivers pass it on uninterpreted. */
typedef enum saveLocation_t {
    Pexa2310_SAVE_LOCATION_0 = 0,
    Pexa2310_SAVE_LOCATION_1 = 1,
    /* The sensor sends it as a signed byte: every 32-bit value is valid. */
    Pexa2310_SAVE_LOCATION_MIN_ = -0x7FFFFFFF - 1,
    Pexa2310_SAVE_LOCATION_MAX_ = 0x7FFFFFFF
} saveLocation_t;

/* One target of a target list (m/s, m, dB, degrees, flag). */
typedef struct tp_target_list_t {
    float32_t velocity;
    float32_t range;
    float32_t signal;
    float32_t angle;
    uint32_t  flag;
} tp_target_list_t;

/* One detection of the signal-processing library. */
typedef struct tp_detection_list_t {
    sint32_t  bin;
    float32_t power;        /* linear, squared magnitude */
    float32_t powerBelow;
    float32_t powerAbove;   /* of bin 0 for the last bin */
    float32_t phase[3];     /* channels 1-3, radians */
} tp_detection_list_t;

/* Beam information of the multi-beam model. */
typedef struct rotmanInfo_t {
    uint32_t         noDataFlag;
    uint32_t         beamNumber;
    uint32_t         nrOfVelocities;
    uint32_t         nrOfTargets;
    float32_t        singleVelocity;                 /* m/s */
    float32_t        velocities[Pexa2310_MAX_TARGETS]; /* m/s */
    tp_target_list_t targets[Pexa2310_MAX_TARGETS];
} rotmanInfo_t;

/* --- streamingRecord: record type followed by a fixed payload ------------- */

typedef struct targetListPayload_t {
    uint32_t         noTargetsFlag;
    uint16_t         targetListNumber;
    uint16_t         nrOfTargets;
    tp_target_list_t targets[Pexa2310_MAX_TARGETS];
} targetListPayload_t;

typedef struct streamingTargetList_t {          /* types 0-3, 14 */
    uint32_t            recordType;
    targetListPayload_t payload;
} streamingTargetList_t;

typedef struct iqSample_t {
    float32_t i;
    float32_t q;
} iqSample_t;

typedef struct streamingRawIQ_t {               /* type 4 */
    uint32_t   recordType;
    iqSample_t channel[Pexa2310_MAX_IQ_CHANNELS][Pexa2310_MAX_FFT_SIZE];
    uint32_t   sampleCount;
    uint32_t   channelCount;
    uint32_t   modulation;                      /* modulation_type_t */
} streamingRawIQ_t;

typedef struct detectionPayload_t {
    uint32_t noThresholdFlag;
    sint16_t firstValue[Pexa2310_MAX_FFT_SIZE];
    sint16_t secondValue[Pexa2310_MAX_FFT_SIZE];
    uint32_t binCount;
    uint32_t detectionCount;
} detectionPayload_t;

typedef struct streamingDetection_t {           /* type 5 */
    uint32_t           recordType;
    detectionPayload_t payload;
} streamingDetection_t;

typedef struct streamingBeam_t {                /* types 7, 8, 9, 12 */
    uint32_t     recordType;
    rotmanInfo_t info;
} streamingBeam_t;

typedef struct streamingRangeList_t {           /* type 13 */
    uint32_t  recordType;
    float32_t values[Pexa2310_RANGE_LIST_VALUES]; /* offsets 4 and 8 are not decoded */
} streamingRangeList_t;

/* Any record; as large as the largest kind (raw I/Q). */
typedef union streamingRecord {
    uint32_t              recordType;
    streamingTargetList_t targetList;
    streamingRawIQ_t      raw;
    streamingDetection_t  detection;
    streamingBeam_t       beam;
    streamingRangeList_t  rangeList;
} streamingRecord;

enum {
    STREAMING_RECORD_TARGETLIST_SIZE = 612,
    STREAMING_RECORD_RAW_SIZE        = 65552,
    STREAMING_RECORD_DETECTION_SIZE  = 8208,
    STREAMING_RECORD_BEAM_SIZE       = 744,
    STREAMING_RECORD_RANGELIST_SIZE  = 40
};

/* Ring capacities: five raw records, five processed records. */
#define Pexa2310_RS232_RING_CAPACITY 327760u
#define Pexa2310_PLOT_RING_CAPACITY  845320u

/* --- processedData_t: what the processing thread hands to the views -------- */

typedef struct processedData_t {
    uint32_t            recordType;
    targetListPayload_t targetListPayload;
    uint32_t            sampleCount;
    uint32_t            channelCount;
    streamingRawIQ_t    rawSignal;
    streamingRawIQ_t    rawSignalSecond;
    float32_t           spectrum_dB[Pexa2310_MAX_FFT_SIZE];
    float32_t           threshold_dB[Pexa2310_MAX_FFT_SIZE];
    float32_t           spectrumSecond_dB[Pexa2310_MAX_FFT_SIZE];
    float32_t           thresholdSecond_dB[Pexa2310_MAX_FFT_SIZE];
    tp_detection_list_t detections[Pexa2310_MAX_DETECTIONS];
    uint32_t            nrOfDetections;
    float32_t           rangeList[Pexa2310_RANGE_LIST_VALUES];
    tp_target_list_t    unfilteredTargetList[Pexa2310_MAX_TARGETS];
    tp_target_list_t    outputTargetList[3][Pexa2310_MAX_TARGETS];
    uint32_t            flagWord;
    uint32_t            beamRecordType;
    rotmanInfo_t        rotmanInfo;
    uint32_t            nrOfUnfilteredTargets;
    uint32_t            nrOfOutputTargets[3];
    tp_target_list_t    outputStatistics[3][8];
    float32_t           meanRange[3];
    float32_t           meanVelocity[3];
    float32_t           medianRange[3];
    float32_t           medianVelocity[3];
} processedData_t;

#define PROCESSED_DATA_SIZE 169064

/* The sample block of a processed record, rawSignal up to detections: the
   raw frames and the spectra, 163872 of its 169064 bytes. Only raw and
   detection records fill it; a target, beam or range list carries it as
   zeros, so that the threads passing such a record on need not clear or copy
   it (records of any other type are taken whole). */
#define PROCESSED_SAMPLE_BLOCK_OFFSET offsetof(processedData_t, rawSignal)
#define PROCESSED_SAMPLE_BLOCK_SIZE (offsetof(processedData_t, detections) - offsetof(processedData_t, rawSignal))

static inline int processedRecordHasNoSamples(uint32_t recordType)
{
    switch (recordType) {
    case Pexa2310_STREAMING_TARGETLIST_UNFILTERED:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT1:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT2:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT3:
    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS:
    case Pexa2310_STREAMING_BEAM_TARGETS_ROTATION:
    case Pexa2310_STREAMING_RANGE_LIST:
        return 1;
    default:
        return 0;
    }
}

/* --- compile-time layout checks ------------------------------------------- */

#ifdef __cplusplus
#define PEXA_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define PEXA_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif
#define PEXA_ASSERT_OFFSET(type, field, off) \
    PEXA_STATIC_ASSERT(offsetof(type, field) == (off), #type "." #field " at " #off)
#define PEXA_ASSERT_SIZE(type, size) \
    PEXA_STATIC_ASSERT(sizeof(type) == (size), "sizeof(" #type ") == " #size)

PEXA_ASSERT_SIZE(float32_t, 4);
PEXA_ASSERT_SIZE(bool_t, 2);
PEXA_ASSERT_SIZE(modulation_type_t, 4);
PEXA_ASSERT_SIZE(Pexa2310_product_defines_t, 4);
PEXA_ASSERT_SIZE(saveLocation_t, 4);
PEXA_ASSERT_SIZE(Pexa2310_streamingState_t, 4);

PEXA_ASSERT_SIZE(tp_target_list_t, 20);
PEXA_ASSERT_OFFSET(tp_target_list_t, velocity, 0);
PEXA_ASSERT_OFFSET(tp_target_list_t, range, 4);
PEXA_ASSERT_OFFSET(tp_target_list_t, signal, 8);
PEXA_ASSERT_OFFSET(tp_target_list_t, angle, 12);
PEXA_ASSERT_OFFSET(tp_target_list_t, flag, 16);

PEXA_ASSERT_SIZE(tp_detection_list_t, 28);
PEXA_ASSERT_OFFSET(tp_detection_list_t, bin, 0);
PEXA_ASSERT_OFFSET(tp_detection_list_t, power, 4);
PEXA_ASSERT_OFFSET(tp_detection_list_t, powerBelow, 8);
PEXA_ASSERT_OFFSET(tp_detection_list_t, powerAbove, 12);
PEXA_ASSERT_OFFSET(tp_detection_list_t, phase, 16);

PEXA_ASSERT_SIZE(rotmanInfo_t, 740);
PEXA_ASSERT_OFFSET(rotmanInfo_t, noDataFlag, 0);
PEXA_ASSERT_OFFSET(rotmanInfo_t, beamNumber, 4);
PEXA_ASSERT_OFFSET(rotmanInfo_t, nrOfVelocities, 8);
PEXA_ASSERT_OFFSET(rotmanInfo_t, nrOfTargets, 12);
PEXA_ASSERT_OFFSET(rotmanInfo_t, singleVelocity, 16);
PEXA_ASSERT_OFFSET(rotmanInfo_t, velocities, 20);
PEXA_ASSERT_OFFSET(rotmanInfo_t, targets, 140);

PEXA_ASSERT_SIZE(targetListPayload_t, 608);
PEXA_ASSERT_SIZE(streamingTargetList_t, STREAMING_RECORD_TARGETLIST_SIZE);
PEXA_ASSERT_OFFSET(streamingTargetList_t, payload.noTargetsFlag, 4);
PEXA_ASSERT_OFFSET(streamingTargetList_t, payload.targetListNumber, 8);
PEXA_ASSERT_OFFSET(streamingTargetList_t, payload.nrOfTargets, 10);
PEXA_ASSERT_OFFSET(streamingTargetList_t, payload.targets, 12);

PEXA_ASSERT_SIZE(streamingRawIQ_t, STREAMING_RECORD_RAW_SIZE);
PEXA_ASSERT_OFFSET(streamingRawIQ_t, channel, 4);
PEXA_ASSERT_OFFSET(streamingRawIQ_t, channel[1], 4 + 16384);
PEXA_ASSERT_OFFSET(streamingRawIQ_t, channel[3], 4 + 3 * 16384);
PEXA_ASSERT_OFFSET(streamingRawIQ_t, sampleCount, 65540);
PEXA_ASSERT_OFFSET(streamingRawIQ_t, channelCount, 65544);
PEXA_ASSERT_OFFSET(streamingRawIQ_t, modulation, 65548);

PEXA_ASSERT_SIZE(detectionPayload_t, 8204);
PEXA_ASSERT_SIZE(streamingDetection_t, STREAMING_RECORD_DETECTION_SIZE);
PEXA_ASSERT_OFFSET(streamingDetection_t, payload.noThresholdFlag, 4);
PEXA_ASSERT_OFFSET(streamingDetection_t, payload.firstValue, 8);
PEXA_ASSERT_OFFSET(streamingDetection_t, payload.secondValue, 4104);
PEXA_ASSERT_OFFSET(streamingDetection_t, payload.binCount, 8200);
PEXA_ASSERT_OFFSET(streamingDetection_t, payload.detectionCount, 8204);

PEXA_ASSERT_SIZE(streamingBeam_t, STREAMING_RECORD_BEAM_SIZE);
PEXA_ASSERT_OFFSET(streamingBeam_t, info, 4);

PEXA_ASSERT_SIZE(streamingRangeList_t, STREAMING_RECORD_RANGELIST_SIZE);
PEXA_ASSERT_OFFSET(streamingRangeList_t, values, 4);
PEXA_ASSERT_OFFSET(streamingRangeList_t, values[2], 12);
PEXA_ASSERT_OFFSET(streamingRangeList_t, values[8], 36);

PEXA_ASSERT_SIZE(streamingRecord, STREAMING_RECORD_RAW_SIZE);
PEXA_STATIC_ASSERT(Pexa2310_RS232_RING_CAPACITY == 5u * STREAMING_RECORD_RAW_SIZE, "RS232 ring holds five raw records");
PEXA_STATIC_ASSERT(Pexa2310_PLOT_RING_CAPACITY == 5u * PROCESSED_DATA_SIZE, "plot ring holds five processed records");

PEXA_ASSERT_SIZE(processedData_t, PROCESSED_DATA_SIZE);
PEXA_ASSERT_OFFSET(processedData_t, recordType, 0);
PEXA_ASSERT_OFFSET(processedData_t, targetListPayload, 4);
PEXA_ASSERT_OFFSET(processedData_t, sampleCount, 612);
PEXA_ASSERT_OFFSET(processedData_t, channelCount, 616);
PEXA_ASSERT_OFFSET(processedData_t, rawSignal, 620);
PEXA_ASSERT_OFFSET(processedData_t, rawSignalSecond, 66172);
PEXA_ASSERT_OFFSET(processedData_t, spectrum_dB, 131724);
PEXA_ASSERT_OFFSET(processedData_t, threshold_dB, 139916);
PEXA_ASSERT_OFFSET(processedData_t, spectrumSecond_dB, 148108);
PEXA_ASSERT_OFFSET(processedData_t, thresholdSecond_dB, 156300);
PEXA_ASSERT_OFFSET(processedData_t, detections, 164492);
PEXA_ASSERT_OFFSET(processedData_t, nrOfDetections, 165332);
PEXA_ASSERT_OFFSET(processedData_t, rangeList, 165336);
PEXA_ASSERT_OFFSET(processedData_t, unfilteredTargetList, 165372);
PEXA_ASSERT_OFFSET(processedData_t, outputTargetList, 165972);
PEXA_ASSERT_OFFSET(processedData_t, flagWord, 167772);
PEXA_ASSERT_OFFSET(processedData_t, beamRecordType, 167776);
PEXA_ASSERT_OFFSET(processedData_t, rotmanInfo, 167780);
PEXA_ASSERT_OFFSET(processedData_t, nrOfUnfilteredTargets, 168520);
PEXA_ASSERT_OFFSET(processedData_t, nrOfOutputTargets, 168524);
PEXA_ASSERT_OFFSET(processedData_t, outputStatistics, 168536);
PEXA_ASSERT_OFFSET(processedData_t, meanRange, 169016);
PEXA_ASSERT_OFFSET(processedData_t, meanVelocity, 169028);
PEXA_ASSERT_OFFSET(processedData_t, medianRange, 169040);
PEXA_ASSERT_OFFSET(processedData_t, medianVelocity, 169052);

#ifdef __cplusplus
}
#endif

#endif /* PEXA2310_TYPES_H */
