/*
 * Filter objects of the signal-processing library: a streaming FIR filter
 * guarded by a magic number, the zero-phase (forward-backward) FIR and the
 * centred moving average that smooth a spectrum into a threshold, and the
 * first-order alpha filter that smooths displayed statistics.
 * Objects are created into an out-pointer and released through a pointer to
 * the pointer, which the release clears.
 */
#ifndef DSP_FILTERS_H
#define DSP_FILTERS_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define FIR_FILTER_MAGIC 0xBEEFDEADu

/* Streaming FIR filter. The history is a ring of n floats; c[0] weights the
 * newest sample. Fields are visible so that a caller can check the magic. */
typedef struct fir_filter_t {
    float32_t *history_start;
    float32_t *history_end;    /* history_start + n */
    float32_t *position;       /* newest sample */
    float32_t *coefficients;   /* capacity floats, the first n in use */
    uint32_t   n;              /* number of taps, 1..capacity */
    uint32_t   capacity;       /* most taps the arrays hold */
    uint32_t   magic;          /* FIR_FILTER_MAGIC while valid */
} fir_filter_t;

/* out: receives the filter (null on failure). coefficients: n floats.
 * capacity: most taps a later fir_set_coefficients may set; 0 means n.
 * Returns 0; 1 null out or allocation failure; 2 null coefficients, n 0, or
 * capacity not 0 and below n. */
sint32_t fir_create(fir_filter_t **out, const float32_t *coefficients, uint32_t n, uint32_t capacity);

/* Frees the filter and clears *filter. Returns 0; 1 when filter or *filter is null. */
sint32_t fir_destroy(fir_filter_t **filter);

/* 0 when the object carries FIR_FILTER_MAGIC, else 2 (also for null). */
sint32_t fir_check(const fir_filter_t *filter);

/* Streams count samples through the filter; the history persists between
 * calls. input, output: count floats (may be the same array).
 * Returns 0; 2 on a null pointer or an object without its magic. */
sint32_t fir_filter(fir_filter_t *filter, const float32_t *input, float32_t *output, uint32_t count);

/* coefficients: n floats, n 1..capacity. Copies them, zeroes the history and
 * restarts it. Returns 0; 1 null filter or no magic; 2 null coefficients,
 * n 0 or n above the capacity. */
sint32_t fir_set_coefficients(fir_filter_t *filter, const float32_t *coefficients, uint32_t n);

/* Zero-phase smoothing of a whole array with the filter's taps: a forward
 * pass y[i] = sum c[j] x[i+j], then a backward pass from i = n-1 down to 1,
 * y[i] = sum c[j] y[i-j] (terms outside the array omitted). The impulse
 * response is the taps' autocorrelation. input, output: n floats (may be the
 * same array). Returns 0; 2 on a null pointer, n 0 or an object without its
 * magic. */
sint32_t fir_filter_zero_phase(const fir_filter_t *filter, const float32_t *input, float32_t *output, uint32_t n);

/* The same with a bare coefficient array of taps floats.
 * Returns 0; 2 on a null pointer, taps 0 or n 0. */
sint32_t fir_filter_zero_phase_raw(const float32_t *coefficients, uint32_t taps,
                                   const float32_t *input, float32_t *output, uint32_t n);

/* Centred moving average of length L: output[i] is the mean of
 * input[i - L/2 .. i + (L+1)/2 - 1], shortened at both ends, divided by the
 * number of values actually summed. input, output: n floats, different
 * arrays. Returns 0; 2 null pointer, L 0, n below L, n odd, or input and
 * output the same array. */
sint32_t moving_average(uint32_t length, const float32_t *input, float32_t *output, uint32_t n);

/* First-order smoothing filter: y += alpha * (x - y), the first sample
 * setting y. */
typedef struct alpha_filter_t {
    float32_t y;
    float32_t alpha;        /* 0..1 */
    uint32_t  first_sample; /* 1 until the first sample */
} alpha_filter_t;

/* out: set to null first, then receives the filter. alpha: 0..1.
 * Returns 0; 1 null out or allocation failure; 2 alpha outside 0..1. */
sint32_t alpha_filter_create(alpha_filter_t **out, float32_t alpha);

/* Frees the filter and clears *filter. Returns 0; 1 when null. */
sint32_t alpha_filter_destroy(alpha_filter_t **filter);

/* Feeds one sample x and returns the new output y (0 for a null filter). */
float32_t alpha_filter_step(alpha_filter_t *filter, float32_t x);

/* The current output y, 0 for a null filter. */
float32_t alpha_filter_value(const alpha_filter_t *filter);

/* alpha: 0..1. Returns 0; 1 null filter; 2 alpha outside 0..1 (unchanged). */
sint32_t alpha_filter_set_alpha(alpha_filter_t *filter, float32_t alpha);

/* The next sample restarts the filter. Returns 0; 1 null filter. */
sint32_t alpha_filter_reset(alpha_filter_t *filter);

#ifdef __cplusplus
}
#endif

#endif /* DSP_FILTERS_H */
