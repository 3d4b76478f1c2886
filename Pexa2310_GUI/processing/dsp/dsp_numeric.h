/*
 * Numeric helpers of the signal-processing library: rounding, sign, range test
 * and pseudo-random numbers. Also used outside the library (command builders,
 * views). Plain C11; every function is pure except the two random ones.
 */
#ifndef DSP_NUMERIC_H
#define DSP_NUMERIC_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Tolerance of every float comparison in the library (FLT_EPSILON). A value
 * exceeds another when their difference is at least this much. */
#define DSP_EPSILON 1.1920929e-7f

/* a exceeds b: a - b >= DSP_EPSILON. */
static inline int dsp_exceeds(float32_t a, float32_t b)
{
    return a - b >= DSP_EPSILON;
}

/* a is below b: a - b <= -DSP_EPSILON. */
static inline int dsp_below(float32_t a, float32_t b)
{
    return a - b <= -DSP_EPSILON;
}

/* a and b lie within DSP_EPSILON of each other (neither exceeds the other). */
static inline int dsp_within(float32_t a, float32_t b)
{
    return !dsp_exceeds(a, b) && !dsp_below(a, b);
}

/* Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
 * Saturates at the sint32_t range; NaN gives 0. */
sint32_t round_to_int(float32_t value);

/* round_to_int, then the low 16 bits as unsigned (-1.0 -> 65535). */
uint16_t round_to_uint16(float32_t value);

/* 0 for negative values, else value + 0.5 truncated (saturates at UINT32_MAX). */
uint32_t round_nonnegative(float32_t value);

/* value + 0.5 truncated toward zero (-1.7 -> -1, 2.5 -> 3). Saturates. */
sint32_t round_half_up(float32_t value);

/* 0 at or below -2^-52; 0xFFFF when value exceeds 65535 by 2^-52 or more;
 * else value + 0.5 truncated. */
uint16_t round_to_uint16_saturated(double value);

/* Floor, then the low 16 bits (-1.5 -> -2, -2.0 -> -2). */
sint16_t floor_to_int16(float32_t value);

/* Truncated toward zero. Saturates at the sint32_t range; NaN gives 0. */
sint32_t truncate_to_int(float32_t value);

/* Seeds the standard library's generator (srand). */
void random_seed(uint16_t seed);

/* a + (b - a) * r / RAND_MAX for the generator's next value r, clamped to
 * a..b; a when b is below a. */
float32_t random_in_range(float32_t a, float32_t b);

/* 1, -1 or 0. */
sint32_t sign_of(float32_t value);

/* 1 when low <= value <= high within DSP_EPSILON
 * (value - low > -e and high - value > -e), else 0. */
sint32_t is_in_range(float32_t value, float32_t low, float32_t high);

#ifdef __cplusplus
}
#endif

#endif /* DSP_NUMERIC_H */
