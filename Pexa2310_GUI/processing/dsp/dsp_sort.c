/*
 * Quicksort with an explicit stack of DSP_SORT_STACK_DEPTH partitions. The
 * smaller sub-partition is taken first, so the stack never holds more than
 * about log2(count) entries; partitions of fewer than two values are not
 * pushed. One body serves the three element types through a macro.
 */
#include "dsp_sort.h"

#include <stddef.h>

typedef struct sort_range_t {
    uint32_t lo;
    uint32_t hi;
} sort_range_t;

/* companions may be null. The pivot is the first value of the partition; the
 * right index skips values at or above it, the left one values at or below. */
#define DSP_DEFINE_QUICKSORT(name, type)                                        \
    static sint32_t name(type *a, float32_t *c, uint32_t count)                 \
    {                                                                           \
        if (count > DSP_SORT_MAX_COUNT)                                         \
            return 1;                                                           \
        if (count < 2)                                                          \
            return 0;                                                           \
        sort_range_t stack[DSP_SORT_STACK_DEPTH];                               \
        uint32_t top = 0;                                                       \
        stack[top].lo = 0;                                                      \
        stack[top].hi = count - 1;                                              \
        ++top;                                                                  \
        while (top > 0) {                                                       \
            --top;                                                              \
            const uint32_t lo = stack[top].lo, hi = stack[top].hi;              \
            const type pivot = a[lo];                                           \
            const float32_t pivotc = c ? c[lo] : 0.0f;                          \
            uint32_t l = lo, r = hi;                                            \
            while (l < r) {                                                     \
                while (l < r && a[r] >= pivot)                                  \
                    --r;                                                        \
                if (l < r) {                                                    \
                    a[l] = a[r];                                                \
                    if (c)                                                      \
                        c[l] = c[r];                                            \
                    ++l;                                                        \
                }                                                               \
                while (l < r && a[l] <= pivot)                                  \
                    ++l;                                                        \
                if (l < r) {                                                    \
                    a[r] = a[l];                                                \
                    if (c)                                                      \
                        c[r] = c[l];                                            \
                    --r;                                                        \
                }                                                               \
            }                                                                   \
            a[l] = pivot;                                                       \
            if (c)                                                              \
                c[l] = pivotc;                                                  \
            sort_range_t left = {lo, l > lo ? l - 1 : lo};                      \
            sort_range_t right = {l + 1, hi};                                   \
            const uint32_t nleft = l - lo, nright = hi - l;                     \
            sort_range_t first = nleft >= nright ? left : right;                \
            sort_range_t second = nleft >= nright ? right : left;               \
            const uint32_t nfirst = nleft >= nright ? nleft : nright;           \
            const uint32_t nsecond = nleft >= nright ? nright : nleft;          \
            /* larger pushed first, so the smaller one is taken next */        \
            if (nfirst >= 2) {                                                  \
                if (top >= DSP_SORT_STACK_DEPTH)                                \
                    return 2;                                                   \
                stack[top++] = first;                                           \
            }                                                                   \
            if (nsecond >= 2) {                                                 \
                if (top >= DSP_SORT_STACK_DEPTH)                                \
                    return 2;                                                   \
                stack[top++] = second;                                          \
            }                                                                   \
        }                                                                       \
        return 0;                                                               \
    }

DSP_DEFINE_QUICKSORT(quicksort_float, float32_t)
DSP_DEFINE_QUICKSORT(quicksort_int16, sint16_t)

sint32_t sort_float(float32_t *values, uint32_t count)
{
    if (!values && count > 0)
        return 1;
    return quicksort_float(values, NULL, count);
}

sint32_t sort_float_paired(float32_t *keys, float32_t *companions, uint32_t count)
{
    if ((!keys || !companions) && count > 0)
        return 1;
    return quicksort_float(keys, companions, count);
}

sint32_t sort_int16(sint16_t *values, uint32_t count)
{
    if (!values && count > 0)
        return 1;
    return quicksort_int16(values, NULL, count);
}
