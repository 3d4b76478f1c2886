/*
 * Fixed-size matrix algebra: every public shape is a thin wrapper over one
 * general product and one element-wise operation, which compute into a
 * local buffer first so that a result may alias an operand.
 */
#include "dsp_matrix.h"
#include "dsp_private.h"

#include <string.h>

/* Small matrices, stored row by row in flat float arrays, are multiplied, added and inverted here.
   Macros stamp out one named function per shape, and each just passes its dimensions to
   dsp_mat_mul or dsp_mat_add, so the arithmetic and its rounding live in two places. Vectors go
   through the product as one-column matrices. The 2 x 2 inverse has its own closed formula, and
   right division chains it with mat2_mul. No state is kept between calls. */
#define MAX_ELEMENTS 36u   /* 6 x 6 */

/* a is rows x inner and the result rows x cols. With b_transposed set, b is stored as cols x inner
   and its row j serves as column j, so no transposed copy is needed. For mat3_mul_meas_t (rows 3,
   inner 3, cols 2), c[3] has i = 1 and j = 1 and sums m[3]h[3] + m[4]h[4] + m[5]h[5]. */
void dsp_mat_mul(const float32_t *a, const float32_t *b, float32_t *c, uint32_t rows, uint32_t inner,
                 uint32_t cols, int b_transposed)
{
    /* rows * cols must not exceed MAX_ELEMENTS, and nothing checks this at run time. The 6 x 6
       results fill the buffer exactly, so a larger shape needs a larger constant first. inner does
       not count towards the limit. */
    float32_t out[MAX_ELEMENTS];
    for (uint32_t i = 0; i < rows; ++i) {
        for (uint32_t j = 0; j < cols; ++j) {
            /* The product of two floats fits a double exactly, so rounding to float happens once
               per entry, when the finished sum is stored. */
            double sum = 0.0;
            for (uint32_t k = 0; k < inner; ++k)
                sum += (double)a[i * inner + k] * (double)(b_transposed ? b[j * inner + k] : b[k * cols + j]);
            out[i * cols + j] = (float32_t)sum;
        }
    }
    /* Copying waits until every entry is done. In mat2_mul(a, b, a), writing c[0] straight away
       would destroy the a[0] that c[1] still needs. */
    memcpy(c, out, (size_t)rows * cols * sizeof *c);
}

void dsp_mat_add(const float32_t *a, const float32_t *b, float32_t *c, uint32_t count, int subtract)
{
    /* No buffer is needed: element i depends on a[i] and b[i] alone, and both are read before c[i]
       is written. This holds when c is exactly a or b, not when it overlaps one at an offset. */
    for (uint32_t i = 0; i < count; ++i)
        c[i] = (float32_t)((double)a[i] + (subtract ? -(double)b[i] : (double)b[i]));
}

/* N is pasted into the function names, so it must be a plain number and not an expression. The
   array sizes in the parameters do not bind a caller, since C passes them as pointers; a wrong
   shape compiles and reads out of step. */
#define SQUARE_OPS(N)                                                                              \
    void mat##N##_mul(const float32_t a[N * N], const float32_t b[N * N], float32_t c[N * N])      \
    {                                                                                              \
        dsp_mat_mul(a, b, c, N, N, N, 0);                                                          \
    }                                                                                              \
    void mat##N##_mul_bt(const float32_t a[N * N], const float32_t b[N * N], float32_t c[N * N])   \
    {                                                                                              \
        dsp_mat_mul(a, b, c, N, N, N, 1);                                                          \
    }                                                                                              \
    void mat##N##_mul_vec(const float32_t a[N * N], const float32_t x[N], float32_t y[N])          \
    {                                                                                              \
        dsp_mat_mul(a, x, y, N, N, 1, 0);                                                          \
    }                                                                                              \
    void mat##N##_add(const float32_t a[N * N], const float32_t b[N * N], float32_t c[N * N])      \
    {                                                                                              \
        dsp_mat_add(a, b, c, N * N, 0);                                                            \
    }                                                                                              \
    void mat##N##_sub(const float32_t a[N * N], const float32_t b[N * N], float32_t c[N * N])      \
    {                                                                                              \
        dsp_mat_add(a, b, c, N * N, 1);                                                            \
    }

/* Each expansion defines functions whose prototypes are written out by hand in the header, so a
   new size needs both. The families cover different sizes: the measurement shapes leave out 2, and
   the outer products leave out 3. */
SQUARE_OPS(2)
SQUARE_OPS(3)
SQUARE_OPS(4)
SQUARE_OPS(6)

#define MEASUREMENT_OPS(N)                                                                         \
    void mat2x##N##_mul_vec(const float32_t h[2 * N], const float32_t x[N], float32_t y[2])        \
    {                                                                                              \
        dsp_mat_mul(h, x, y, 2, N, 1, 0);                                                          \
    }                                                                                              \
    void mat2x##N##_mul_mat(const float32_t h[2 * N], const float32_t m[N * N], float32_t c[2 * N]) \
    {                                                                                              \
        dsp_mat_mul(h, m, c, 2, N, N, 0);                                                          \
    }                                                                                              \
    void mat2x##N##_mul_cols(const float32_t h[2 * N], const float32_t m[N * 2], float32_t c[4])   \
    {                                                                                              \
        dsp_mat_mul(h, m, c, 2, N, 2, 0);                                                          \
    }                                                                                              \
    void mat##N##_mul_meas_t(const float32_t m[N * N], const float32_t h[2 * N], float32_t c[N * 2]) \
    {                                                                                              \
        dsp_mat_mul(m, h, c, N, N, 2, 1);                                                          \
    }

MEASUREMENT_OPS(3)
MEASUREMENT_OPS(4)
MEASUREMENT_OPS(6)

#define TWO_COLUMN_OPS(N)                                                                          \
    void mat##N##x2_mul_mat2(const float32_t a[N * 2], const float32_t b[4], float32_t c[N * 2])   \
    {                                                                                              \
        dsp_mat_mul(a, b, c, N, 2, 2, 0);                                                          \
    }                                                                                              \
    void mat##N##x2_mul_vec2(const float32_t a[N * 2], const float32_t x[2], float32_t y[N])       \
    {                                                                                              \
        dsp_mat_mul(a, x, y, N, 2, 1, 0);                                                          \
    }

TWO_COLUMN_OPS(2)
TWO_COLUMN_OPS(3)
TWO_COLUMN_OPS(4)
TWO_COLUMN_OPS(6)

#define OUTER_OP(N)                                                                                \
    void mat##N##x2_outer(const float32_t a[N * 2], const float32_t b[2 * N], float32_t c[N * N])  \
    {                                                                                              \
        dsp_mat_mul(a, b, c, N, 2, N, 0);                                                          \
    }

OUTER_OP(2)
OUTER_OP(4)
OUTER_OP(6)

void vec3_add(const float32_t a[3], const float32_t b[3], float32_t c[3])
{
    dsp_mat_add(a, b, c, 3, 0);
}

void vec3_sub(const float32_t a[3], const float32_t b[3], float32_t c[3])
{
    dsp_mat_add(a, b, c, 3, 1);
}

float32_t vec2_dot(const float32_t a[2], const float32_t b[2])
{
    return (float32_t)((double)a[0] * b[0] + (double)a[1] * b[1]);
}

/* Adding in double keeps small values that a float total would drop: 16777216 followed by a
   hundred ones gives 16777316, whereas a float total would stay at 16777216. A count of 0 gives 0. */
float32_t sum_float(const float32_t *values, uint16_t count)
{
    if (!values)
        return 0.0f;
    double sum = 0.0;
    for (uint16_t i = 0; i < count; ++i)
        sum += values[i];
    return (float32_t)sum;
}

/* Swaps the diagonal, negates the other two entries and divides by the determinant. For {4, 7, 2,
   6} the determinant is 24 - 14 = 10 and the inverse {0.6, -0.7, -0.2, 0.4}. */
sint32_t mat2_inverse(const float32_t a[4], float32_t inverse[4])
{
    const double det = (double)a[0] * a[3] - (double)a[1] * a[2];
    /* The test is exact, with no tolerance: a nearly singular matrix passes and yields very large
       entries. */
    if (det == 0.0)
        return 0;
    /* All four quotients are formed before the copy, so inverse may be the same array as a. */
    const float32_t out[4] = {(float32_t)(a[3] / det), (float32_t)(-a[1] / det), (float32_t)(-a[2] / det),
                              (float32_t)(a[0] / det)};
    memcpy(inverse, out, sizeof out);
    return 1;
}

sint32_t mat2_right_divide(const float32_t a[4], const float32_t b[4], float32_t c[4])
{
    float32_t inv[4];
    /* 0 means failure here, unlike the filter functions, where 0 is success. Leaving before the
       product keeps c unchanged. */
    if (!mat2_inverse(b, inv))
        return 0;
    /* The inverse stands on the right because matrix products do not commute. mat2_mul buffers its
       result, so c may be a or b. */
    mat2_mul(a, inv, c);
    return 1;
}
