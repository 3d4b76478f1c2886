/*
 * Output target filters of the detection context: each switching output
 * keeps the targets of the unfiltered list that fall into its velocity
 * (with direction), range and signal windows; statistics over an output's
 * list; and the mounting corrections the builders apply to velocities.
 * Outputs are numbered 1..K. Velocities in m/s, ranges in m, signals in dB,
 * angles in degrees, heights in m.
 */
#ifndef DSP_OUTPUT_H
#define DSP_OUTPUT_H

#include "dsp_detection.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DSP_CORRECTION_ANGLE_MAX  89.9f  /* degrees */
#define DSP_CORRECTION_HEIGHT_MAX 15.0f  /* m */

/* Velocity directions of an output. */
enum {
    DSP_DIRECTION_AS_MEASURED = 1,
    DSP_DIRECTION_NEGATED = 2,
    DSP_DIRECTION_BOTH = 3       /* absolute velocity */
};

/* Mounting-correction modes: group 1 (angle 1 / height 1), group 2
 * (factor 2 = 1/cos(angle 2) / height 2). */
enum {
    DSP_CORRECTION_NONE = 0,
    DSP_CORRECTION_ANGLE = 1,    /* group 1 */
    DSP_CORRECTION_FACTOR = 1,   /* group 2 */
    DSP_CORRECTION_HEIGHT = 2
};

/* Stores min and max of window kind 0..3 (DSP_WINDOW_*) of output 1..K;
 * kind 0 (velocity) also stores the direction (not checked here: a filter
 * run over an active output with a direction other than 1..3 fails).
 * Returns 0; 1 null context; 3 output 0 or above K, or kind above 3. */
sint32_t output_filter_set(detection_context_t *context, uint32_t output, uint32_t kind, float32_t min,
                           float32_t max, uint32_t direction);

/* active 0: the filter is off and every target passes. Returns 0; 1 null
 * context; 3 output out of range. */
sint32_t output_filter_set_active(detection_context_t *context, uint32_t output, bool_t active);

/* Sets the output's stored target count. Returns 0; 1 null context; 3
 * count above M or output out of range. */
sint32_t output_set_target_count(detection_context_t *context, uint32_t output, uint32_t count);

/* The output's filtered list and count; null and 0 while the output is
 * inactive (its list still holds every target). Returns 0; 1 null context
 * or out-pointer; 3 output out of range (list set to null, count 0). */
sint32_t output_get_target_list(const detection_context_t *context, uint32_t output,
                                const tp_target_list_t **list, uint32_t *count);

/* The unfiltered list (M entries) and the detection count.
 * Returns 0; 1 on a null argument. */
sint32_t detection_get_target_list(const detection_context_t *context, const tp_target_list_t **list,
                                   uint32_t *count);

/* Rebuild the output's list from count targets of `unfiltered` (count at
 * most M, the size of the output's list). Bounds are inclusive, without
 * tolerance; direction 3 routes a velocity at or above 0 (within the
 * tolerance) through the positive test, one at or below -e through the
 * negated one. An active output with a direction other than 1..3 ends with
 * 3 and keeps no target. */
/* Velocity, range and signal. Returns 0; 9 null argument; 3 direction. */
sint32_t output_filter_apply(const tp_target_list_t *unfiltered, output_record_t *output, uint32_t count);
/* Velocity and signal (CW). Returns 0; 1 null argument; 3 direction. */
sint32_t output_filter_apply_velocity(const tp_target_list_t *unfiltered, output_record_t *output, uint32_t count);
/* Range and signal, no direction (FMCW). Returns 0; 1 null argument. */
sint32_t output_filter_apply_range(const tp_target_list_t *unfiltered, output_record_t *output, uint32_t count);

/* Statistics over the list of output 1..K (active or not). All return 0;
 * 1 on a null argument; 3 output out of range. The single-target ones give
 * a target with velocity, range, signal and angle 0 (flag untouched) when
 * the list is empty; "within e" means neither value exceeds the other. */

/* Largest signal: a later target wins only when it exceeds the best so far
 * by e; the search starts from 0 dB with the first target. */
sint32_t output_get_strongest_target(const detection_context_t *context, uint32_t output, tp_target_list_t *target);

/* Means of velocity, range, signal and angle. Also 11 with no targets
 * (outputs untouched). */
sint32_t output_get_mean_target(const detection_context_t *context, uint32_t output, float32_t *velocity,
                                float32_t *range, float32_t *signal, float32_t *angle);
sint32_t output_get_mean_range(const detection_context_t *context, uint32_t output, float32_t *range);
sint32_t output_get_mean_velocity(const detection_context_t *context, uint32_t output, float32_t *velocity);

/* The last target whose range (velocity) lies within e of the sorted value
 * at index count/2 (the upper middle for an even count). Also 7 when the
 * sort fails. */
sint32_t output_get_median_range_target(detection_context_t *context, uint32_t output, tp_target_list_t *target);
sint32_t output_get_median_velocity_target(detection_context_t *context, uint32_t output, tp_target_list_t *target);

/* Nearest / farthest: the last target within e of the smallest / largest
 * range. Slowest: the smallest |velocity|, the later of two within e.
 * Fastest: the first with the largest |velocity|. */
sint32_t output_get_nearest_target(detection_context_t *context, uint32_t output, tp_target_list_t *target);
sint32_t output_get_farthest_target(detection_context_t *context, uint32_t output, tp_target_list_t *target);
sint32_t output_get_slowest_target(detection_context_t *context, uint32_t output, tp_target_list_t *target);
sint32_t output_get_fastest_target(detection_context_t *context, uint32_t output, tp_target_list_t *target);

/* Corrections of a velocity (in place). All bounds use the tolerance e. */
/* value / cos(angle). Returns 0; 1 null value; 3 angle below 0 or above 89.9. */
sint32_t correction_by_angle(float32_t angle, float32_t *value);
/* value * factor. Returns 0; 1 null value; 3 factor below 0. */
sint32_t correction_by_factor(float32_t factor, float32_t *value);
/* value / cos(pi/2 - acos(h/r)), the cosine of the elevation under which a
 * target at range r is seen from height h. Returns 0; 1 null value; 3 h
 * below 0, above 15 or not below r. */
sint32_t correction_by_height(float32_t height, float32_t range, float32_t *value);

/* All settings at once; factor 2 := 1/cos(angle 2). Returns 0; 1 null
 * context, a mode above 2, an angle outside 0..89.9 or a height outside
 * 0..15 (nothing changed). */
sint32_t correction_set(detection_context_t *context, uint16_t mode1, uint16_t mode2, float32_t angle1,
                        float32_t angle2, float32_t height1, float32_t height2);
/* One setting each. Return 0; 1 null context or value outside its range
 * (modes 0..2, angles 0..89.9, heights 0..15). Angle 2 also sets factor 2. */
sint32_t correction_set_mode1(detection_context_t *context, uint16_t mode);
sint32_t correction_set_mode2(detection_context_t *context, uint16_t mode);
sint32_t correction_set_angle1(detection_context_t *context, float32_t angle);
sint32_t correction_set_angle2(detection_context_t *context, float32_t angle);
sint32_t correction_set_height1(detection_context_t *context, float32_t height);
sint32_t correction_set_height2(detection_context_t *context, float32_t height);

#ifdef __cplusplus
}
#endif

#endif /* DSP_OUTPUT_H */
