/*
 * Helpers shared between the library's own .c files; not part of its
 * interface.
 */
#ifndef DSP_PRIVATE_H
#define DSP_PRIVATE_H

#include "dsp_detection.h"

/* Mounting corrections of a target's velocity at the given range: the
 * group-1 mode, then, when with_group2, the group-2 mode.
 * Returns 0; 3 when a correction refuses. */
sint32_t correction_apply(const detection_context_t *context, float32_t range, float32_t *velocity,
                          int with_group2);

/* c (rows x cols) = a (rows x inner) times b (inner x cols), or times b^T
 * when b_transposed (b is then cols x inner); at most 36 results; sums in
 * double; c may alias a or b. */
void dsp_mat_mul(const float32_t *a, const float32_t *b, float32_t *c, uint32_t rows, uint32_t inner,
                 uint32_t cols, int b_transposed);

/* c = a + b, or a - b when subtract, over count elements. */
void dsp_mat_add(const float32_t *a, const float32_t *b, float32_t *c, uint32_t count, int subtract);

#endif /* DSP_PRIVATE_H */
