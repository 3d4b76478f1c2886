/*
 * Rounding, sign, range and random helpers. Conversions go through double so
 * that adding 0.5 never rounds up a float just below a half, and every
 * float-to-integer conversion is range-checked first (out of range is
 * undefined behaviour in C).
 */
#include "dsp_numeric.h"

#include <math.h>
#include <stdint.h>
#include <stdlib.h>

static sint32_t saturate_int32(double v)
{
    if (v != v)
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return (sint32_t)v;
}

sint32_t round_to_int(float32_t value)
{
    return saturate_int32(round((double)value));
}

uint16_t round_to_uint16(float32_t value)
{
    return (uint16_t)((uint32_t)round_to_int(value) & 0xFFFFu);
}

uint32_t round_nonnegative(float32_t value)
{
    if (!(value >= 0.0f))
        return 0;
    double v = trunc((double)value + 0.5);
    if (v >= 4294967295.0)
        return UINT32_MAX;
    return (uint32_t)v;
}

sint32_t round_half_up(float32_t value)
{
    return saturate_int32(trunc((double)value + 0.5));
}

uint16_t round_to_uint16_saturated(double value)
{
    const double tiny = 0x1p-52;
    if (value != value || value <= -tiny)
        return 0;
    if (value - 65535.0 >= tiny)
        return 0xFFFFu;
    return (uint16_t)(value + 0.5);
}

sint16_t floor_to_int16(float32_t value)
{
    uint32_t bits = (uint32_t)saturate_int32(floor((double)value));
    return (sint16_t)(uint16_t)(bits & 0xFFFFu);
}

sint32_t truncate_to_int(float32_t value)
{
    return saturate_int32(trunc((double)value));
}

void random_seed(uint16_t seed)
{
    srand(seed);
}

float32_t random_in_range(float32_t a, float32_t b)
{
    if (b < a)
        return a;
    const double r = (double)rand();
    double v = (double)a + ((double)b - (double)a) * r / (double)RAND_MAX;
    if (v < a)
        v = a;
    if (v > b)
        v = b;
    return (float32_t)v;
}

sint32_t sign_of(float32_t value)
{
    if (value > 0.0f)
        return 1;
    if (value < 0.0f)
        return -1;
    return 0;
}

sint32_t is_in_range(float32_t value, float32_t low, float32_t high)
{
    return (value - low > -DSP_EPSILON && high - value > -DSP_EPSILON) ? 1 : 0;
}
