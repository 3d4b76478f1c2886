/*
 * The four read-only window tables of the spectrum chain, 2048 points each,
 * sampled at n = 0..2047. A frame of N points uses every (2048/N)-th value.
 * The tables are computed at build time (dsp_window_tables_gen.c).
 */
#ifndef DSP_WINDOW_TABLES_H
#define DSP_WINDOW_TABLES_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DSP_WINDOW_TABLE_SIZE 2048u

/* 0.42 - 0.5 cos(2 pi n / 2047) + 0.08 cos(4 pi n / 2047) */
extern const float32_t window_table_blackman[DSP_WINDOW_TABLE_SIZE];
/* 0.54 - 0.46 cos(2 pi n / 2047) */
extern const float32_t window_table_hamming[DSP_WINDOW_TABLE_SIZE];
/* 0.5 - 0.5 cos(2 pi (n + 1) / 2049): Hann without zero end points */
extern const float32_t window_table_hann[DSP_WINDOW_TABLE_SIZE];
/* Taylor, 4 nearly constant sidelobes at -30 dB, mean 1 */
extern const float32_t window_table_taylor[DSP_WINDOW_TABLE_SIZE];

#ifdef __cplusplus
}
#endif

#endif /* DSP_WINDOW_TABLES_H */
