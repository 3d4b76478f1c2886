/*
 * Fixed-size matrix algebra for the trackers: row-major float arrays, sums
 * formed in double. Names give the shapes: matN is N x N, matRxC is R x C
 * (mat2xN are the measurement matrices, matNx2 the two-column ones), vecN
 * has N entries. Results may alias an operand.
 */
#ifndef DSP_MATRIX_H
#define DSP_MATRIX_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* c = a b and c = a b^T. */
void mat2_mul(const float32_t a[4], const float32_t b[4], float32_t c[4]);
void mat3_mul(const float32_t a[9], const float32_t b[9], float32_t c[9]);
void mat4_mul(const float32_t a[16], const float32_t b[16], float32_t c[16]);
void mat6_mul(const float32_t a[36], const float32_t b[36], float32_t c[36]);
void mat2_mul_bt(const float32_t a[4], const float32_t b[4], float32_t c[4]);
void mat3_mul_bt(const float32_t a[9], const float32_t b[9], float32_t c[9]);
void mat4_mul_bt(const float32_t a[16], const float32_t b[16], float32_t c[16]);
void mat6_mul_bt(const float32_t a[36], const float32_t b[36], float32_t c[36]);

/* y = a x. */
void mat2_mul_vec(const float32_t a[4], const float32_t x[2], float32_t y[2]);
void mat3_mul_vec(const float32_t a[9], const float32_t x[3], float32_t y[3]);
void mat4_mul_vec(const float32_t a[16], const float32_t x[4], float32_t y[4]);
void mat6_mul_vec(const float32_t a[36], const float32_t x[6], float32_t y[6]);

/* Measurement matrices h (2 x N): y = h x; c = h m (m N x N, c 2 x N);
 * c = h m (m N x 2, c 2 x 2); c = m h^T (m N x N, c N x 2). */
void mat2x3_mul_vec(const float32_t h[6], const float32_t x[3], float32_t y[2]);
void mat2x4_mul_vec(const float32_t h[8], const float32_t x[4], float32_t y[2]);
void mat2x6_mul_vec(const float32_t h[12], const float32_t x[6], float32_t y[2]);
void mat2x3_mul_mat(const float32_t h[6], const float32_t m[9], float32_t c[6]);
void mat2x4_mul_mat(const float32_t h[8], const float32_t m[16], float32_t c[8]);
void mat2x6_mul_mat(const float32_t h[12], const float32_t m[36], float32_t c[12]);
void mat2x3_mul_cols(const float32_t h[6], const float32_t m[6], float32_t c[4]);
void mat2x4_mul_cols(const float32_t h[8], const float32_t m[8], float32_t c[4]);
void mat2x6_mul_cols(const float32_t h[12], const float32_t m[12], float32_t c[4]);
void mat3_mul_meas_t(const float32_t m[9], const float32_t h[6], float32_t c[6]);
void mat4_mul_meas_t(const float32_t m[16], const float32_t h[8], float32_t c[8]);
void mat6_mul_meas_t(const float32_t m[36], const float32_t h[12], float32_t c[12]);

/* Two-column matrices a (N x 2): c = a b with b 2 x 2 (c N x 2); y = a x
 * with x a 2-vector (y N entries). */
void mat2x2_mul_mat2(const float32_t a[4], const float32_t b[4], float32_t c[4]);
void mat3x2_mul_mat2(const float32_t a[6], const float32_t b[4], float32_t c[6]);
void mat4x2_mul_mat2(const float32_t a[8], const float32_t b[4], float32_t c[8]);
void mat6x2_mul_mat2(const float32_t a[12], const float32_t b[4], float32_t c[12]);
void mat2x2_mul_vec2(const float32_t a[4], const float32_t x[2], float32_t y[2]);
void mat3x2_mul_vec2(const float32_t a[6], const float32_t x[2], float32_t y[3]);
void mat4x2_mul_vec2(const float32_t a[8], const float32_t x[2], float32_t y[4]);
void mat6x2_mul_vec2(const float32_t a[12], const float32_t x[2], float32_t y[6]);

/* Outer products c = a b of a (N x 2) and b (2 x N), c N x N. */
void mat2x2_outer(const float32_t a[4], const float32_t b[4], float32_t c[4]);
void mat4x2_outer(const float32_t a[8], const float32_t b[8], float32_t c[16]);
void mat6x2_outer(const float32_t a[12], const float32_t b[12], float32_t c[36]);

/* Element-wise c = a + b and c = a - b. */
void mat2_add(const float32_t a[4], const float32_t b[4], float32_t c[4]);
void mat3_add(const float32_t a[9], const float32_t b[9], float32_t c[9]);
void mat4_add(const float32_t a[16], const float32_t b[16], float32_t c[16]);
void mat6_add(const float32_t a[36], const float32_t b[36], float32_t c[36]);
void mat2_sub(const float32_t a[4], const float32_t b[4], float32_t c[4]);
void mat3_sub(const float32_t a[9], const float32_t b[9], float32_t c[9]);
void mat4_sub(const float32_t a[16], const float32_t b[16], float32_t c[16]);
void mat6_sub(const float32_t a[36], const float32_t b[36], float32_t c[36]);
void vec3_add(const float32_t a[3], const float32_t b[3], float32_t c[3]);
void vec3_sub(const float32_t a[3], const float32_t b[3], float32_t c[3]);

/* a . b of two 2-vectors. */
float32_t vec2_dot(const float32_t a[2], const float32_t b[2]);

/* Sum of count values (0 for a null array). */
float32_t sum_float(const float32_t *values, uint16_t count);

/* inverse := a^-1. Returns 1 when the determinant is not exactly 0, else
 * 0 and inverse untouched. */
sint32_t mat2_inverse(const float32_t a[4], float32_t inverse[4]);

/* c := a b^-1 (right division). Returns 1, or 0 for a singular b (c
 * untouched). */
sint32_t mat2_right_divide(const float32_t a[4], const float32_t b[4], float32_t c[4]);

#ifdef __cplusplus
}
#endif

#endif /* DSP_MATRIX_H */
