/*
 * Statistics over a spectrum (or any float array): the largest value and
 * its index, the second peak outside the main lobe, a quantile, and the
 * minimum, maximum and dynamic range as 16-bit integers. Counts are 16-bit.
 * Results: 0 success, 1 too few values (outputs set to 0), 2 the sort
 * failed.
 */
#ifndef DSP_SPECTRUM_STATS_H
#define DSP_SPECTRUM_STATS_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DSP_SPECTRUM_STATS_MIN_COUNT 16u  /* for every statistic but the maximum */

/* The first largest value (and its index). count below 2 gives 1. */
sint32_t spectrum_max(const float32_t *values, uint16_t count, float32_t *max);
sint32_t spectrum_max_index(const float32_t *values, uint16_t count, float32_t *max, uint16_t *index);

/* The largest value and the second peak: walking away from the maximum on
 * both sides, the values of the main lobe (falling away from it) are
 * skipped; the second peak is the largest later value above 0, else 0. */
sint32_t spectrum_peaks(const float32_t *values, uint16_t count, float32_t *max, float32_t *second);

/* As spectrum_peaks, and the value at index 3*count/4 - 1 of the values
 * sorted ascending: the array is sorted in place. */
sint32_t spectrum_peaks_quantile(float32_t *values, uint16_t count, float32_t *max, float32_t *second,
                                 float32_t *quantile);

/* Minimum (starting from 1e6) and maximum (from 0), each truncated to an
 * integer and kept to its low 16 bits. */
sint32_t spectrum_min_max(const float32_t *values, uint16_t count, sint16_t *min, sint16_t *max);

/* Maximum (from 0) minus minimum (from 1e10), truncated, low 16 bits. */
sint32_t spectrum_dynamic_range(const float32_t *values, uint16_t count, sint16_t *range);

#ifdef __cplusplus
}
#endif

#endif /* DSP_SPECTRUM_STATS_H */
