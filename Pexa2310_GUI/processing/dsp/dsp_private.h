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

#endif /* DSP_PRIVATE_H */
