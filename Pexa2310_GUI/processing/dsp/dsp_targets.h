/*
 * From detections to targets: the phase step that fills the detection list
 * with each channel's phase, the phase gate, the target-list builders per
 * modulation kind (each ends by running the output filters of dsp_output.h
 * over the new unfiltered list) and the path for target lists the sensor
 * computed itself. Unit factors (dv, dr, rd, rm, ru, range scale, range
 * offset) are fields of the detection context, 0 until set.
 * Signed bin s of a detection at bin b of an N-point spectrum: FSK, FMSK
 * and angle builders s = b for b < N/2, else b - N (N/2 is -N/2); CW
 * builders s = b - N for b > N/2, else b (N/2 is +N/2).
 */
#ifndef DSP_TARGETS_H
#define DSP_TARGETS_H

#include "dsp_detection.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DSP_ANGLE_TABLE_SIZE 1023u

/* After the FFT of channel 1..3: channel 1 fills the detection list from
 * channel record 0 (bin, powers, phase 1) and sets the detection count;
 * channel 2 adds phase 2, and with the phase gate on keeps only detections
 * whose power ratio q = power / |FFT(ch 2)|^2 lies strictly inside
 * (1/c, c), c = 10^(limit/10), moving them up and recounting; channel 3
 * adds phase 3. fft: the channel's FFT, at least as long as the largest bin.
 * Returns 0; 1 null argument; 3 other channel numbers. */
sint32_t detections_calc_phase(detection_context_t *context, const iqSample_t *fft, uint32_t channel);

/* The same per output buffer k into output detection list k, without gate;
 * the detection count ends as the last buffer's count. fft: n values.
 * Returns 0; 1 null argument or a bin not below n; 3 channel number. */
sint32_t detections_calc_phase_multi(detection_context_t *context, const iqSample_t *fft, uint32_t n,
                                     uint32_t channel);

/* The same from channel record 0 after single-maximum detection, no gate. */
sint32_t detections_calc_phase_max(detection_context_t *context, const iqSample_t *fft, uint32_t channel);

/* on: 0 or 1; limit_db: the gate's half width in dB. Returns 0; 1 null. */
sint32_t phase_gate_set(detection_context_t *context, uint16_t on, float32_t limit_db);

/* Builders over the detection list (detection count entries) for an
 * n-point spectrum. Every builder fills the unfiltered list from its start,
 * leaves the flag fields alone, and on success runs the output filters;
 * on failure the targets written so far stay and no filter runs. */

/* FSK (kind 0): v = s*dv; signal = 10 log10(power); d = phase 2 - phase 1;
 * h = rm*v - d*rd, + ru when h <= e, - ru when h - ru >= e;
 * range = h*scale + offset; corrections of both groups on v.
 * Returns 0; 1 null context; 3 more detections than M or a refused
 * correction; 8 a power not above 0; else the code of output_filter_apply. */
sint32_t target_list_build(detection_context_t *context, uint32_t n);

/* FMSK (kind 1): v = (s + d*rd)*rm; range = |d*rd - s|*ru; signal as FSK
 * (no power check); corrections of both groups.
 * Returns 0; 1 null context or more detections than M; 3 correction; else
 * the filter's code. */
sint32_t target_list_build_phase(detection_context_t *context, uint32_t n);

/* CW (kind 2): v = s*dv, range 0, signal in dB; then the velocity-and-
 * signal filter. Returns 0; 1 null context or more detections than M;
 * else the filter's code. */
sint32_t target_list_build_plain(detection_context_t *context, uint32_t n);

/* CW over the output detection lists (kind 2, multi-buffer path): per
 * output k the targets of output detection list k are written from the
 * start of the unfiltered list and output k's velocity-and-signal filter
 * runs over them alone. Returns 0; 1 null context or a buffer count above
 * M; 10 a power not above 0; else the filter's code. */
sint32_t target_list_build_multi(detection_context_t *context, uint32_t n);

/* FMCW (kinds 3 and 6): bins 0, N/2 - 1, N/2 and from N are skipped; the
 * position p is interpolated from the left, own and right powers L, P, R:
 * p = b + (R - L)/(L + P + R) when P exceeds both, b - 0.5 when L equals P
 * within e, b + 0.5 when P equals R within e, else b (for b = 1 both
 * neighbours are R, for b = N-1 both are L); from N/2 on p = N - p;
 * range = p*dr, and except for bins 1 and N-1 range*scale - offset;
 * velocity 0. The detection count becomes the number of targets; then the
 * range-and-signal filter. Returns 0; 1 null context or more detections
 * than M; else the filter's code. */
sint32_t target_list_build_interpolated(detection_context_t *context, uint32_t n);

/* The angle-table builders (the context needs its table of 1023 floats).
 * Angle = table[trunc(w*511/pi + 511 + 0.5)] with w the phase difference
 * (1 - 2, resp. 1 - 3) wrapped into -pi..pi.
 * target_list_build_angle: velocity, range, signal as FSK, but + ru only
 * when h is below -e and no power check; both correction groups.
 * target_list_build_3ch: m = (phase 2 - phase 1)*81.40775,
 * v = (m + s/2)*dv*3.6, range = |(m - s/2)*dr|; group-1 correction only.
 * Return 0; 1 null context or table, or more detections than M; 3
 * correction; else the filter's code. */
sint32_t target_list_build_angle(detection_context_t *context, uint32_t n);
sint32_t target_list_build_3ch(detection_context_t *context, uint32_t n);

/* Pairs each detection of channel record 0 with the nearest bin of channel
 * record 1 (whose bins must ascend); pairs more than 2 bins apart are
 * skipped. An entry has bin (b0 + b1)/2, power (p0 + p1)/2, phases 1 and 2
 * of the two records and phase 3 = 0; neighbour powers are not written.
 * Returns 0; 1 null; 3 not exactly two channels or a record above M. */
sint32_t detections_pair_channels(detection_context_t *context);

/* count: 0..M. Returns 0; 1 null; 3 count above M (unchanged). */
sint32_t target_set_detection_count(detection_context_t *context, uint32_t count);

/* Copies count targets (at most M: a longer list is clamped to its first M)
 * into the unfiltered list; the detection count becomes the number copied.
 * Returns 0; 1 null context, or null list with count above 0. */
sint32_t target_set_unfiltered_list(detection_context_t *context, const tp_target_list_t *list, uint32_t count);

/* Runs output_filter_apply of every output over the unfiltered list.
 * Returns 0; 1 null; else the filter's code. */
sint32_t target_build_filtered_lists(detection_context_t *context);

#ifdef __cplusplus
}
#endif

#endif /* DSP_TARGETS_H */
