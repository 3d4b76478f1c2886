/*
 * Non-recursive quicksorts of the library (ascending, in place, at most
 * DSP_SORT_MAX_COUNT values). The pivot is the first element of a partition,
 * so flat or already sorted input takes quadratic time: fine for the short
 * lists the views and statistics sort, not for a per-frame spectrum.
 */
#ifndef DSP_SORT_H
#define DSP_SORT_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DSP_SORT_MAX_COUNT 4096u
#define DSP_SORT_STACK_DEPTH 12u  /* partitions kept on the explicit stack */

/* values: count floats. Returns 0; 1 count above DSP_SORT_MAX_COUNT (array
 * unchanged) or a null array with count above 0; 2 stack overflow. */
sint32_t sort_float(float32_t *values, uint32_t count);

/* keys, companions: count floats each; every companion moves with its key.
 * Codes as sort_float. */
sint32_t sort_float_paired(float32_t *keys, float32_t *companions, uint32_t count);

/* values: count signed 16-bit values. Codes as sort_float. */
sint32_t sort_int16(sint16_t *values, uint32_t count);

#ifdef __cplusplus
}
#endif

#endif /* DSP_SORT_H */
