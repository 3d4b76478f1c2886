/*
 * Interface of the signal-processing library: one handle per processing
 * configuration, created by Pexa2310_init and released by Pexa2310_exit;
 * per raw frame Pexa2310_signalProcessing (spectrum, threshold, detections,
 * phase) then Pexa2310_build_target_list (targets, per-output lists); then
 * the getters. Results of the last frame are also kept in one static set
 * of copies for the whole program. Status results are the shared codes of
 * pexa2310_errors.h, plus the unnamed numbers 12375-12430 of some
 * target-list and statistics operations. No lock is held: one thread at a
 * time per handle and for the static copies.
 *
 * Units: velocities m/s, ranges m, signals dB, angles degrees; powers are
 * linear squared magnitudes of the unscaled FFT. Outputs are numbered 1..3.
 */
#ifndef PEXA2310_DSP_H
#define PEXA2310_DSP_H

#include "pexa2310_errors.h"
#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define Pexa2310_DSP_OUTPUTS          3u
#define Pexa2310_DSP_ALPHA_FILTERS    6u     /* two per output */
#define Pexa2310_DSP_THRESHOLD_SIZE   2048u  /* capacity of the threshold array */
#define Pexa2310_DSP_COPY_COUNT       256u   /* fixed count given by the copy getters */

struct fft_complex_t;
struct fir_filter_t;
struct detection_context_t;
struct alpha_filter_t;

/* One processing configuration. The caller owns the storage and must
 * zero it before first use (or after Pexa2310_exit it may be re-used). */
typedef struct signal_processing_handle_t {
    iqSample_t                **channels;       /* null-terminated; each 2048 samples, first N processed in place; caller's */
    uint32_t                    channel_count;  /* entries before the null */
    uint32_t                    modulation;     /* modulation_type_t */
    uint32_t                    n;              /* FFT length */
    struct fft_complex_t       *fft;            /* owned */
    struct fir_filter_t        *fir;            /* owned: 6-tap smoothing filter of the threshold */
    struct detection_context_t *detection;      /* owned */
    struct alpha_filter_t      *alpha_filters[Pexa2310_DSP_ALPHA_FILTERS]; /* owned; output k: 2(k-1), 2(k-1)+1 */
    iqSample_t                 *fft_output;     /* static, 2048 values */
    float32_t                  *power;          /* static, 2048 values */
    uint32_t                    detection_processing; /* 1 merges adjacent detections; 0 and 2 do nothing */
} signal_processing_handle_t;

/* --- life cycle ----------------------------------------------------------- */

/* channels: null-terminated list of channel arrays (2048 samples each).
 * n: FFT length (the window and detection take 128..2048, powers of two;
 * the FMCW detection of kinds 3 and 6 at most 1024). kind: modulation_type_t
 * 0..7. Creates the FFT plan, the smoothing filter, six alpha filters
 * (alpha 0.1) and the detection context (30 detections, 3 outputs,
 * phase gate off at 3 dB). An initialised handle must be released first.
 * Returns Pexa2310_OK; ERROR_MEMORY null handle or list; ERROR_FFT_SIZE n
 * above 2048 (nothing allocated); ERROR_KIND_OF_MODULATION kind above 7;
 * ERROR_MODULE_INITIALISATION any creation failure, also for an empty list
 * (whatever was made is released). */
sint32_t Pexa2310_init(signal_processing_handle_t *handle, iqSample_t **channels, uint32_t n, uint32_t kind);

/* Releases what the handle owns (each only if present) and clears those
 * pointers, so a second call does nothing.
 * Returns Pexa2310_OK; ERROR_MEMORY null handle. */
sint32_t Pexa2310_exit(signal_processing_handle_t *handle);

/* --- frame operations ----------------------------------------------------- */

/* Per channel: mean removal, Hamming window, FFT; for the first channel
 * the power spectrum and detection (FMCW variant for kinds 3 and 6), the
 * merge when detection processing is 1; then the phase step. Fills the
 * stage, spectrum, threshold and detection copies. A fourth channel fails
 * the phase step. Returns Pexa2310_OK; ERROR_MEMORY null handle or list;
 * ERROR_SUBTRACT_MEANVALUE, _WINDOW_SIGNAL, _FFT, _FFT_AMPLITUDE_SQUARE,
 * _DETECTION, _CALC_PHI from the failing stage (the frame ends there). */
sint32_t Pexa2310_signalProcessing(signal_processing_handle_t *handle);

/* Kind-2 multi-buffer variant: threshold only, then per-output detection in
 * each output's velocity window (and the combine step when detection
 * processing is 1), phase per output. The detection copy holds this
 * frame's per-output detections, output 1 first, each bin once, at most
 * 30. Codes as above; ERROR_DETECTION also when the kind is not 2. */
sint32_t Pexa2310_signalProcessingMulti(signal_processing_handle_t *handle);

/* Single-maximum variants: the strongest bin (of 2..N-2, or of start..end)
 * and its mirror N - b become the two detections; phase for every channel;
 * the spectrum copy takes 2048 values; no threshold or detection copy.
 * Codes as Pexa2310_signalProcessing. */
sint32_t Pexa2310_signalProcessingMaximum(signal_processing_handle_t *handle);
sint32_t Pexa2310_signalProcessingMaximumWindow(signal_processing_handle_t *handle, uint16_t start_bin,
                                                uint16_t end_bin);

/* Builds the unfiltered and the three filtered lists by kind, then copies
 * the filtered lists (an inactive output: none) into the output copies.
 * Returns Pexa2310_OK; ERROR_MEMORY null handle; ERROR_KIND_OF_MODULATION
 * kind above 6; kind 0 (FSK): 12375..12382, 12384 for builder result 1..9,
 * 12385 above; kinds 1, 2, 3, 6: ERROR_BUILD_TARGET_LIST; kinds 4 and 5
 * build nothing. On failure the output copies keep the previous frame. */
sint32_t Pexa2310_build_target_list(signal_processing_handle_t *handle);

/* Kind-2 multi-buffer variant: per-output targets from the per-output
 * detections. Returns Pexa2310_OK; ERROR_MEMORY null handle; builder result
 * 1..10: 12386, 12387, 12388, 12389, 12390, 12391, 12392, 12396, 12395,
 * 12393, above 10: 12396; kinds 4 and 5 build nothing; other kinds
 * ERROR_KIND_OF_MODULATION. */
sint32_t Pexa2310_build_target_list_multi(signal_processing_handle_t *handle);

/* --- the static copies (last frame; no status; null out-pointers skipped) - */

/* Stage copies of channel 1 or 2 (2048 samples each); count 256. */
void Pexa2310_get_stage_buffer_input1(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_input2(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_mean1(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_mean2(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_window1(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_window2(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_fft1(const iqSample_t **buffer, uint32_t *count);
void Pexa2310_get_stage_buffer_fft2(const iqSample_t **buffer, uint32_t *count);

/* Power spectrum of channel 1 and threshold, 2048 values each; count is
 * the fixed 256: take the valid length (N) from the frame. */
void Pexa2310_get_spectrum(const float32_t **spectrum, uint32_t *count);
void Pexa2310_get_threshold(const float32_t **threshold, uint32_t *count);

/* The detections of the last frame (30 entries) and their count. */
void Pexa2310_get_detection_list(const tp_detection_list_t **list, uint32_t *count);

/* Output 1, 2, 3's filtered list of the last build (30 entries) and count. */
void Pexa2310_get_target_list_copy1(const tp_target_list_t **list, uint32_t *count);
void Pexa2310_get_target_list_copy2(const tp_target_list_t **list, uint32_t *count);
void Pexa2310_get_target_list_copy3(const tp_target_list_t **list, uint32_t *count);

/* --- getters on the handle ----------------------------------------------- */

/* The output's filtered list and count; null and 0 while it is inactive.
 * Returns 0; 12398 null handle or out-pointer; 12399 output outside 1..3;
 * 12400 other failure. */
sint32_t Pexa2310_get_target_list(signal_processing_handle_t *handle, uint32_t output,
                                  const tp_target_list_t **list, uint32_t *count);

/* The unfiltered list (30 entries) and the detection count.
 * Returns 0; 12401 null handle; 12402 other failure. */
sint32_t Pexa2310_get_unfiltered_target_list(signal_processing_handle_t *handle, const tp_target_list_t **list,
                                             uint32_t *count);

/* Statistics over an output's list (see dsp_output.h for the tie rules;
 * an empty list gives a zero target and success). Each returns 0 or its
 * three codes: null argument; output outside 1..3; other failure. */
sint32_t Pexa2310_get_strongest_target(signal_processing_handle_t *handle, uint32_t output,
                                       tp_target_list_t *target);                  /* 12403 12404 12405 */
sint32_t Pexa2310_get_median_velocity_target(signal_processing_handle_t *handle, uint32_t output,
                                             tp_target_list_t *target);            /* 12409 12410 12411 */
sint32_t Pexa2310_get_median_range_target(signal_processing_handle_t *handle, uint32_t output,
                                          tp_target_list_t *target);               /* 12412 12413 12414 */
sint32_t Pexa2310_get_slowest_target(signal_processing_handle_t *handle, uint32_t output,
                                     tp_target_list_t *target);                    /* 12415 12416 12417 */
sint32_t Pexa2310_get_nearest_target(signal_processing_handle_t *handle, uint32_t output,
                                     tp_target_list_t *target);                    /* 12418 12419 12420 */
sint32_t Pexa2310_get_fastest_target(signal_processing_handle_t *handle, uint32_t output,
                                     tp_target_list_t *target);                    /* 12421 12422 12423 */
sint32_t Pexa2310_get_farthest_target(signal_processing_handle_t *handle, uint32_t output,
                                      tp_target_list_t *target);                   /* 12424 12425 12426 */

/* Means of velocity, range, signal and angle. 12406 null; 12407 output;
 * 12408 other failure, also no targets (outputs untouched). */
sint32_t Pexa2310_get_mean_target(signal_processing_handle_t *handle, uint32_t output, float32_t *velocity,
                                  float32_t *range, float32_t *signal, float32_t *angle);

/* ERROR_MEMORY null; ERROR_PARAMETER output; ERROR_TARGET_POST_PROCESSING
 * other failure, also no targets (value untouched). */
sint32_t Pexa2310_get_mean_range(signal_processing_handle_t *handle, uint32_t output, float32_t *range);
sint32_t Pexa2310_get_mean_velocity(signal_processing_handle_t *handle, uint32_t output, float32_t *velocity);

/* The threshold array of the handle, its capacity (2048) and the detection
 * count. ERROR_MEMORY null argument; ERROR_TARGET_DETECTION_THRESHOLD other. */
sint32_t Pexa2310_get_threshold_array(signal_processing_handle_t *handle, const float32_t **threshold,
                                      uint32_t *capacity, uint32_t *count);

/* The handle's FFT output (2048 values) and power spectrum (2048 values);
 * null for a null handle. */
iqSample_t *Pexa2310_get_fft_buffer(signal_processing_handle_t *handle);
float32_t *Pexa2310_get_power_buffer(signal_processing_handle_t *handle);

/* --- setters (a null handle gives ERROR_MEMORY unless stated) ------------- */

/* Velocity window (m/s, min below max) and direction (1 as measured,
 * 2 negated, 3 both signs) of output 1..3. ERROR_PARAMETER output or
 * window; ERROR_TARGET_SET_FILTER refused. */
sint32_t Pexa2310_setVelocityOutput(signal_processing_handle_t *handle, uint32_t output, float32_t min,
                                    float32_t max, uint32_t direction);
/* Range window (m) / signal window (dB); codes as the velocity window. */
sint32_t Pexa2310_setRangeOutput(signal_processing_handle_t *handle, uint32_t output, float32_t min, float32_t max);
sint32_t Pexa2310_setQualityOutput(signal_processing_handle_t *handle, uint32_t output, float32_t min,
                                   float32_t max);
/* Switches the output's filter on (non-zero) or off (every target passes,
 * but the getters report none). ERROR_TARGET_FILTER_ACTIVATE refused. */
sint32_t Pexa2310_setTargetListOutputActive(signal_processing_handle_t *handle, uint32_t output, bool_t active);
/* The output's stored target count, 0..30. 12430 null handle;
 * ERROR_TARGET_LIST_SET_NR_OF_TARGETS refused. */
sint32_t Pexa2310_setNrOfTargets(signal_processing_handle_t *handle, uint32_t output, uint32_t count);

/* Detection direction 0 or 1 (walk of the per-output detection).
 * ERROR_PARAMETER above 1. */
sint32_t Pexa2310_setDetectionDirection(signal_processing_handle_t *handle, uint32_t direction);
/* 0..2; 1 merges adjacent detections. ERROR_PARAMETER above 2. */
sint32_t Pexa2310_setDetectionProcessing(signal_processing_handle_t *handle, uint32_t processing);
/* 0..7 (nothing is re-created). ERROR_KIND_OF_MODULATION above 7. */
sint32_t Pexa2310_setModulationKind(signal_processing_handle_t *handle, uint32_t kind);

/* Threshold parameters; alpha, beta and margins are linear power factors,
 * the noise a linear power (above 2.0 it replaces the estimate), the
 * offset dB. ERROR_DETECTION_SET_PARAMETER refused. */
sint32_t Pexa2310_setThresholdAlpha(signal_processing_handle_t *handle, float32_t alpha);
sint32_t Pexa2310_setThresholdBeta(signal_processing_handle_t *handle, float32_t beta);
sint32_t Pexa2310_setThresholdNoise(signal_processing_handle_t *handle, float32_t noise);
sint32_t Pexa2310_setThresholdMarginLeft(signal_processing_handle_t *handle, float32_t margin);
sint32_t Pexa2310_setThresholdMarginRight(signal_processing_handle_t *handle, float32_t margin);
sint32_t Pexa2310_setThresholdOffset(signal_processing_handle_t *handle, float32_t offset_db);
/* Near-range ramp width 1..50 bins. ERROR_DETECTION_SET_PARAMETER otherwise. */
sint32_t Pexa2310_setThresholdBins(signal_processing_handle_t *handle, uint16_t bins);
/* Moving-average length (detection refuses 0 and from 1024 on); values
 * above 65535 are refused. ERROR_DETECTION_SET_PARAMETER refused. */
sint32_t Pexa2310_setDetectionSlidingWindow(signal_processing_handle_t *handle, uint32_t length);
/* Smoothing: 0 FIR, 1 moving average (detection refuses others). */
sint32_t Pexa2310_setDetectionAlgorithm(signal_processing_handle_t *handle, uint32_t algorithm);

/* Unit factors of the builders (all 0 after init): dv m/s per bin, dr m per
 * bin (FMCW), rd m per radian, rm m per m/s, ru unambiguous range m, range
 * scale, range offset m. ERROR_DETECTION_SET_PARAMETER refused. */
sint32_t Pexa2310_setDv(signal_processing_handle_t *handle, float32_t dv);
sint32_t Pexa2310_setDr(signal_processing_handle_t *handle, float32_t dr);
sint32_t Pexa2310_setRd(signal_processing_handle_t *handle, float32_t rd);
sint32_t Pexa2310_setRm(signal_processing_handle_t *handle, float32_t rm);
sint32_t Pexa2310_setRu(signal_processing_handle_t *handle, float32_t ru);
sint32_t Pexa2310_setRangeScale(signal_processing_handle_t *handle, float32_t scale);
sint32_t Pexa2310_setRangeOffset(signal_processing_handle_t *handle, float32_t offset);

/* Line filter 1 or 2: the threshold bins around frequency (Hz) x sample
 * period (s) x 2048 are multiplied by factor (linear).
 * ERROR_LINE_FILTER_SET refused; the reset: ERROR_LINE_FILTER_RESET. */
sint32_t Pexa2310_setLineFilter_1(signal_processing_handle_t *handle, float32_t frequency, float32_t sample_period,
                                  float32_t factor);
sint32_t Pexa2310_setLineFilter_2(signal_processing_handle_t *handle, float32_t frequency, float32_t sample_period,
                                  float32_t factor);
sint32_t Pexa2310_resetLineFilter_1(signal_processing_handle_t *handle);
sint32_t Pexa2310_resetLineFilter_2(signal_processing_handle_t *handle);

/* Alpha (0..1) of the first or second alpha filter of output 1..3.
 * ERROR_PARAMETER output or alpha out of range. */
sint32_t Pexa2310_setAlphaFilterFirst(signal_processing_handle_t *handle, float32_t alpha, uint32_t output);
sint32_t Pexa2310_setAlphaFilterSecond(signal_processing_handle_t *handle, float32_t alpha, uint32_t output);

/* Mounting corrections: modes 0..2 (group 1: none, angle, height; group 2:
 * none, factor 1/cos(angle 2), height), angles 0..89.9 degrees, heights
 * 0..15 m. ERROR_DETECTION_SET_PARAMETER refused. */
sint32_t Pexa2310_setCorrection(signal_processing_handle_t *handle, uint16_t mode1, uint16_t mode2, float32_t angle1,
                                float32_t angle2, float32_t height1, float32_t height2);
sint32_t Pexa2310_setCorrectionMode1(signal_processing_handle_t *handle, uint16_t mode);
sint32_t Pexa2310_setCorrectionMode2(signal_processing_handle_t *handle, uint16_t mode);
sint32_t Pexa2310_setCorrectionAngle1(signal_processing_handle_t *handle, float32_t angle);
sint32_t Pexa2310_setCorrectionAngle2(signal_processing_handle_t *handle, float32_t angle);
sint32_t Pexa2310_setCorrectionHeight1(signal_processing_handle_t *handle, float32_t height);
sint32_t Pexa2310_setCorrectionHeight2(signal_processing_handle_t *handle, float32_t height);

/* The detection count of the context, 0..30. ERROR_PARAMETER above 30;
 * ERROR_TARGET_SET_NUMBER_OF_DETECTIONS refused. */
sint32_t Pexa2310_setNumberOfDetections(signal_processing_handle_t *handle, uint32_t count);

/* A target list computed by the sensor becomes the unfiltered list; a list
 * longer than 30 is clamped to its first 30. ERROR_TARGET_SET_UNFILTERED_LIST
 * refused. */
sint32_t Pexa2310_set_sensor_target_list(signal_processing_handle_t *handle, const tp_target_list_t *list,
                                         uint32_t count);
/* Filters that list into the three outputs.
 * ERROR_BUILD_FILTERED_TARGET_LIST refused. */
sint32_t Pexa2310_filter_sensor_target_list(signal_processing_handle_t *handle);

#ifdef __cplusplus
}
#endif

#endif /* PEXA2310_DSP_H */
