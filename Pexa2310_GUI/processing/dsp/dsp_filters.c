/*
 * FIR, zero-phase FIR, moving average and alpha filter. The smoothing
 * functions run once per frame over at most 2048 values and allocate nothing;
 * their sums are formed in double.
 */
#include "dsp_filters.h"

#include <stdlib.h>
#include <string.h>

/* These functions smooth samples with four kinds of filter: a FIR that streams through a ring of
   past samples, a forward-backward FIR over a whole array, a centred moving average, and a
   first-order filter that keeps just its last output. A FIR object holds taps, ring and magic
   number, and the magic is checked before its taps are used or replaced. The zero-phase call
   borrows the taps alone and leaves the ring untouched, so it can run between streaming calls
   without disturbing them. */
sint32_t fir_create(fir_filter_t **out, const float32_t *coefficients, uint32_t n, uint32_t capacity)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!coefficients || n == 0 || (capacity != 0 && capacity < n))
        return 2;
    if (capacity == 0)
        capacity = n;

    fir_filter_t *f = calloc(1, sizeof *f);
    float32_t *history = calloc(capacity, sizeof *history);
    float32_t *coeffs = calloc(capacity, sizeof *coeffs);
    /* free accepts null, so one path releases whichever of the three allocations succeeded. */
    if (!f || !history || !coeffs) {
        free(f);
        free(history);
        free(coeffs);
        return 1;
    }
    memcpy(coeffs, coefficients, n * sizeof *coeffs);
    f->history_start = history;
    /* The ring spans the taps in use, not the capacity: with n 3 and capacity 8 it wraps after
       slot 2, and slots 3 to 7 stay idle until more taps are set. */
    f->history_end = history + n;
    f->position = history;
    f->coefficients = coeffs;
    f->n = n;
    f->capacity = capacity;
    f->magic = FIR_FILTER_MAGIC;
    *out = f;
    return 0;
}

sint32_t fir_destroy(fir_filter_t **filter)
{
    if (!filter || !*filter)
        return 1;
    fir_filter_t *f = *filter;
    f->magic = 0;
    free(f->history_start);
    free(f->coefficients);
    free(f);
    *filter = NULL;
    return 0;
}

sint32_t fir_check(const fir_filter_t *filter)
{
    return (filter && filter->magic == FIR_FILTER_MAGIC) ? 0 : 2;
}

/* The write position moves downwards, so reading upwards from it meets samples from newest to
   oldest, in step with c[0], c[1] and so on. With n 3 the samples land in slots 2, 1, 0, then 2
   again, each overwriting the oldest. */
sint32_t fir_filter(fir_filter_t *filter, const float32_t *input, float32_t *output, uint32_t count)
{
    if (fir_check(filter) != 0 || !input || !output)
        return 2;
    const float32_t *c = filter->coefficients;
    for (uint32_t i = 0; i < count; ++i) {
        if (filter->position == filter->history_start)
            filter->position = filter->history_end;
        --filter->position;
        *filter->position = input[i];

        double acc = 0.0;
        const float32_t *h = filter->position;
        for (uint32_t j = 0; j < filter->n; ++j) {
            acc += (double)c[j] * (double)*h;
            if (++h == filter->history_end)
                h = filter->history_start;
        }
        /* input[i] is already in the ring here, which is why output may be the same array. */
        output[i] = (float32_t)acc;
    }
    return 0;
}

sint32_t fir_set_coefficients(fir_filter_t *filter, const float32_t *coefficients, uint32_t n)
{
    if (!filter)
        return 1;
    if (!coefficients || n == 0)
        return 2;
    if (filter->magic != FIR_FILTER_MAGIC)
        return 1;
    if (n > filter->capacity)
        return 2;
    memcpy(filter->coefficients, coefficients, n * sizeof *coefficients);
    filter->n = n;
    /* The old samples were laid out for the former ring length; a new wrap point would scramble
       their ages. */
    memset(filter->history_start, 0, n * sizeof *filter->history_start);
    filter->history_end = filter->history_start + n;
    filter->position = filter->history_start;
    return 0;
}

/* The second pass undoes the shift of the first. Taps {0.5, 0.5} on {0, 0, 4, 0} give {0, 2, 2, 0}
   forward, then {0, 1, 2, 1} backward, with the peak still at index 2. */
sint32_t fir_filter_zero_phase_raw(const float32_t *c, uint32_t taps,
                                   const float32_t *x, float32_t *y, uint32_t n)
{
    if (!c || !x || !y || taps == 0 || n == 0)
        return 2;
    /* forward: reads only x[i..], so it may run in place */
    for (uint32_t i = 0; i < n; ++i) {
        double acc = 0.0;
        for (uint32_t j = 0; j < taps && i + j < n; ++j)
            acc += (double)c[j] * (double)x[i + j];
        y[i] = (float32_t)acc;
    }
    /* backward: y[i - j] below i still hold forward values */
    for (uint32_t i = n - 1; i >= 1; --i) {
        /* Going down keeps the lower values single-filtered until they are read. The loop ends at
           1, so y[0] keeps its forward value. */
        double acc = 0.0;
        for (uint32_t j = 0; j < taps && j <= i; ++j)
            acc += (double)c[j] * (double)y[i - j];
        y[i] = (float32_t)acc;
    }
    return 0;
}

sint32_t fir_filter_zero_phase(const fir_filter_t *filter, const float32_t *input, float32_t *output, uint32_t n)
{
    if (fir_check(filter) != 0)
        return 2;
    return fir_filter_zero_phase_raw(filter->coefficients, filter->n, input, output, n);
}

sint32_t moving_average(uint32_t length, const float32_t *input, float32_t *output, uint32_t n)
{
    /* Working in place is refused because later windows reread input values to the left of i. */
    if (!input || !output || input == output || length == 0 || n < length || (n & 1u))
        return 2;
    /* Together with i itself the two sides make up length: 5 gives 2 and 2, while 4 gives 2 and 1,
       leaning left. */
    const uint32_t before = length / 2;             /* values left of i */
    const uint32_t after = (length + 1) / 2 - 1;    /* values right of i */

    /* summed afresh per output: a running sum would carry the rounding of a
     * strong peak into the quiet bins after it */
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t lo = i > before ? i - before : 0;
        const uint32_t hi = (i + after < n) ? i + after : n - 1;
        double sum = 0.0;
        for (uint32_t k = lo; k <= hi; ++k)
            sum += input[k];
        /* At i = 0 with length 5 the window is 0..2 and the divisor 3, so a flat input stays flat
           at the edges. */
        output[i] = (float32_t)(sum / (double)(hi - lo + 1));
    }
    return 0;
}

static int alpha_valid(float32_t alpha)
{
    return alpha >= 0.0f && alpha <= 1.0f; /* false for NaN */
}

sint32_t alpha_filter_create(alpha_filter_t **out, float32_t alpha)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!alpha_valid(alpha))
        return 2;
    alpha_filter_t *f = calloc(1, sizeof *f);
    if (!f)
        return 1;
    f->alpha = alpha;
    f->first_sample = 1;
    *out = f;
    return 0;
}

sint32_t alpha_filter_destroy(alpha_filter_t **filter)
{
    if (!filter || !*filter)
        return 1;
    free(*filter);
    *filter = NULL;
    return 0;
}

float32_t alpha_filter_step(alpha_filter_t *filter, float32_t x)
{
    if (!filter)
        return 0.0f;
    /* Starting from the first sample avoids a ramp up from 0. Afterwards y 8, x 12 and alpha 0.25
       give 9. */
    if (filter->first_sample) {
        filter->y = x;
        filter->first_sample = 0;
    } else {
        filter->y = filter->y + (x - filter->y) * filter->alpha;
    }
    return filter->y;
}

float32_t alpha_filter_value(const alpha_filter_t *filter)
{
    return filter ? filter->y : 0.0f;
}

sint32_t alpha_filter_set_alpha(alpha_filter_t *filter, float32_t alpha)
{
    if (!filter)
        return 1;
    if (!alpha_valid(alpha))
        return 2;
    filter->alpha = alpha;
    return 0;
}

sint32_t alpha_filter_reset(alpha_filter_t *filter)
{
    if (!filter)
        return 1;
    /* y is kept, so alpha_filter_value still returns the old output until the next step. */
    filter->first_sample = 1;
    return 0;
}
