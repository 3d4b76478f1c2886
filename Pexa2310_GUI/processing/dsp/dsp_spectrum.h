/*
 * Spectrum chain stages: mean removal, windowing with a fixed 2048-point table
 * decimated to the frame length, the complex and real forward FFT (kiss fft,
 * unscaled: a full-scale tone of amplitude A gives A*N*mean(w) in its bin),
 * the power spectrum and the half swap. Complex values are iqSample_t: i the
 * real part, q the imaginary part. All functions return 0 on success.
 */
#ifndef DSP_SPECTRUM_H
#define DSP_SPECTRUM_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* samples: count complex values; their complex mean (summed in double) is
 * subtracted in place. Returns 1 null samples, 2 count 0. */
sint32_t mean_remove_complex(iqSample_t *samples, uint32_t count);

/* samples: count floats. Returns 1 null samples, 2 count 0. */
sint32_t mean_remove_real(float32_t *samples, uint32_t count);

/* output[i] = input[i] * table[i * 2048 / n] for i < n (both parts).
 * input, output: n values, may be the same array. table: 2048 floats.
 * Returns 1 on a null pointer or n not 64, 128, 256, 512, 1024 or 2048
 * (nothing written). */
sint32_t window_apply_complex(const iqSample_t *input, iqSample_t *output, const float32_t *table, uint32_t n);
sint32_t window_apply_real(const float32_t *input, float32_t *output, const float32_t *table, uint32_t n);

/* window_apply_* with the matching table of dsp_window_tables.h. */
sint32_t window_blackman_real(const float32_t *input, float32_t *output, uint32_t n);
sint32_t window_blackman_complex(const iqSample_t *input, iqSample_t *output, uint32_t n);
sint32_t window_hamming_real(const float32_t *input, float32_t *output, uint32_t n);
sint32_t window_hamming_complex(const iqSample_t *input, iqSample_t *output, uint32_t n);
sint32_t window_hann_real(const float32_t *input, float32_t *output, uint32_t n);
sint32_t window_hann_complex(const iqSample_t *input, iqSample_t *output, uint32_t n);
sint32_t window_taylor_real(const float32_t *input, float32_t *output, uint32_t n);
sint32_t window_taylor_complex(const iqSample_t *input, iqSample_t *output, uint32_t n);

/* Complex FFT of n points; the plan is made once, a run allocates nothing. */
typedef struct fft_complex_t fft_complex_t;

/* out: receives the handle (null on failure). n: points, 1..2^30.
 * inverse: 0 forward, otherwise the unscaled inverse transform.
 * Returns 0; 1 null out, n 0 or too large, or allocation failure. */
sint32_t fft_complex_create(fft_complex_t **out, uint32_t n, uint32_t inverse);

/* Frees the plan and clears *fft. Returns 0; 1 when null. */
sint32_t fft_complex_destroy(fft_complex_t **fft);

/* input, output: n complex values of the handle's length. Out of place is
 * the fast path; the same array is accepted (copied to a scratch first).
 * Returns 0; 1 on a null argument. */
sint32_t fft_complex_run(const fft_complex_t *fft, const iqSample_t *input, iqSample_t *output);

/* output[i] = re^2 + im^2 for i < count. input: count complex values,
 * output: count floats. Returns 1 on a null pointer; count 0 does nothing. */
sint32_t power_spectrum(const iqSample_t *input, float32_t *output, uint32_t count);

/* Forward real-input FFT of n points (n even): n/2 + 1 complex bins. */
typedef struct fft_real_t fft_real_t;

/* out: receives the handle. n: even, 2..2^30. inverse: must be 0 (only the
 * forward transform is offered). Returns 0; 1 null out, n odd, 0 or too
 * large, inverse not 0, or allocation failure. */
sint32_t fft_real_create(fft_real_t **out, uint32_t n, uint32_t inverse);

/* Frees the plan and clears *fft. Returns 0; 1 when null. */
sint32_t fft_real_destroy(fft_real_t **fft);

/* input: n floats; output: n/2 + 1 complex values. Returns 0; 1 on a null argument. */
sint32_t fft_real_run(const fft_real_t *fft, const float32_t *input, iqSample_t *output);

/* Power of the real FFT's bins; count is normally n/2 + 1. Codes as power_spectrum. */
sint32_t power_spectrum_real(const iqSample_t *input, float32_t *output, uint32_t count);

/* Swaps the two halves: destination[i] = source[count/2 + i] and
 * destination[count/2 + i] = source[i] for i < count/2; an odd last value
 * keeps its place. source, destination: count values, may be the same
 * array. Returns 0; 1 on a null pointer. */
sint32_t fft_shift_real(const float32_t *source, float32_t *destination, uint16_t count);
sint32_t fft_shift_complex(const iqSample_t *source, iqSample_t *destination, uint16_t count);

/* Exchanges *a and *b. Returns 0; 1 on a null pointer. */
sint32_t swap_float(float32_t *a, float32_t *b);

#ifdef __cplusplus
}
#endif

#endif /* DSP_SPECTRUM_H */
