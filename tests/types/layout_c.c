/* Compiles the shared headers as C11: their _Static_asserts run here too. */
#include "pexa2310_errors.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

size_t layout_c_processed_size(void) { return sizeof(processedData_t); }
size_t layout_c_parameter_size(void) { return sizeof(Pexa2310_parameter_t); }
size_t layout_c_record_size(void) { return sizeof(streamingRecord); }
int layout_c_error_count(void) { return Pexa2310_ERROR_CODE_COUNT; }
