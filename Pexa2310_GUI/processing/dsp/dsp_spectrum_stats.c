/*
 * Spectrum statistics. Nothing here allocates; only the quantile sorts, in
 * the caller's array.
 */
#include "dsp_spectrum_stats.h"
#include "dsp_numeric.h"
#include "dsp_sort.h"

#include <stddef.h>

/* Truncated toward zero, then the low 16 bits. */
static sint16_t low16(float32_t value)
{
    /* Out-of-range values wrap instead of saturating: 70000.9 becomes 70000 and then 4464, and
       40000 becomes -25536. */
    return (sint16_t)(uint16_t)(uint32_t)truncate_to_int(value);
}

/* The strict comparison keeps the first of equal maxima: 2, 7, 7 gives index 1. Callers check
   count first, since index 0 is returned even for an empty array. */
static uint16_t index_of_max(const float32_t *values, uint16_t count)
{
    uint16_t best = 0;
    for (uint16_t i = 1; i < count; ++i)
        if (values[i] > values[best])
            best = i;
    return best;
}

sint32_t spectrum_max_index(const float32_t *values, uint16_t count, float32_t *max, uint16_t *index)
{
    if (!max || !index)
        return 1;
    *max = 0.0f;
    *index = 0;
    if (!values || count < 2)
        return 1;
    *index = index_of_max(values, count);
    *max = values[*index];
    return 0;
}

sint32_t spectrum_max(const float32_t *values, uint16_t count, float32_t *max)
{
    uint16_t index;
    /* The index goes to a local because spectrum_max_index refuses a null index; a null max is
       refused there too. */
    return spectrum_max_index(values, count, max, &index);
}

/* The largest value outside the main lobe around m, above 0; else 0. */
static float32_t second_peak(const float32_t *values, uint16_t count, uint16_t m)
{
    /* Starting at 0 means that a spectrum with no positive values, such as one in negative
       decibels, reports 0. */
    float32_t second = 0.0f;
    /* One value to the right is not enough: it cannot exceed the maximum, so it could not end the
       lobe. */
    if (m + 2 < count) {
        int in_lobe = 1;
        for (uint16_t i = m + 1; i < count; ++i) {
            /* The first rise ends the lobe, and that value already counts. For 9 5 3 4 6 2 with m
               = 0, 5 and 3 are skipped, 4 ends the lobe and 6 is the result. Equal neighbours
               still belong to the lobe. */
            if (in_lobe && values[i] > values[i - 1])
                in_lobe = 0;
            if (!in_lobe && values[i] > second)
                second = values[i];
        }
    }
    if (m >= 2) {
        int in_lobe = 1;
        /* The index is a signed int so that the loop can end at -1. */
        for (int i = m - 1; i >= 0; --i) {
            if (in_lobe && values[i] > values[i + 1])
                in_lobe = 0;
            if (!in_lobe && values[i] > second)
                second = values[i];
        }
    }
    return second;
}

sint32_t spectrum_peaks(const float32_t *values, uint16_t count, float32_t *max, float32_t *second)
{
    if (!max || !second)
        return 1;
    *max = 0.0f;
    *second = 0.0f;
    if (!values || count < DSP_SPECTRUM_STATS_MIN_COUNT)
        return 1;
    const uint16_t m = index_of_max(values, count);
    *max = values[m];
    *second = second_peak(values, count, m);
    return 0;
}

sint32_t spectrum_peaks_quantile(float32_t *values, uint16_t count, float32_t *max, float32_t *second,
                                 float32_t *quantile)
{
    if (!quantile)
        return 1;
    *quantile = 0.0f;
    /* Has to run before the sort, which destroys the bin order that the lobe walk needs. It also
       ensures at least 16 values, so the quantile index below cannot go under 0. */
    const sint32_t rc = spectrum_peaks(values, count, max, second);
    if (rc != 0)
        return rc;
    /* A count above DSP_SORT_MAX_COUNT ends here with code 2, with max and second already set and
       the quantile 0. For 16 sorted values the quantile is index 11. */
    if (sort_float(values, count) != 0)
        return 2;
    *quantile = values[3u * count / 4u - 1u];
    return 0;
}

/* Smallest (from lo) and largest (from 0) of count values. */
static void extremes(const float32_t *values, uint16_t count, float32_t lo, float32_t *min, float32_t *max)
{
    float32_t hi = 0.0f;
    for (uint16_t i = 0; i < count; ++i) {
        if (values[i] < lo)
            lo = values[i];
        if (values[i] > hi)
            hi = values[i];
    }
    *min = lo;
    *max = hi;
}

sint32_t spectrum_min_max(const float32_t *values, uint16_t count, sint16_t *min, sint16_t *max)
{
    if (!min || !max)
        return 1;
    *min = 0;
    *max = 0;
    if (!values || count < DSP_SPECTRUM_STATS_MIN_COUNT)
        return 1;
    float32_t lo, hi;
    /* If no value lies below 1e6, the minimum stays at 1e6, which low16 turns into 16960. */
    extremes(values, count, 1e6f, &lo, &hi);
    *min = low16(lo);
    *max = low16(hi);
    return 0;
}

sint32_t spectrum_dynamic_range(const float32_t *values, uint16_t count, sint16_t *range)
{
    if (!range)
        return 1;
    *range = 0;
    if (!values || count < DSP_SPECTRUM_STATS_MIN_COUNT)
        return 1;
    float32_t lo, hi;
    /* The maximum cannot fall below 0, so values from -90 to -20 give a range of 90, not 70. */
    extremes(values, count, 1e10f, &lo, &hi);
    *range = low16(hi - lo);
    return 0;
}
