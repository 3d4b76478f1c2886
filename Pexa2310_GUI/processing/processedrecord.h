// Processed records through the plot ring, from the processing thread to the
// main window: whole records, one at a time. A list's sample block is zeros
// (see pexa2310_types.h), so it is neither written nor read: the writer
// leaves those ring bytes as they were and the reader drops them, giving its
// record zeros there (cleared once after a record that filled them).
#ifndef PROCESSEDRECORD_H
#define PROCESSEDRECORD_H

#include "pexa2310_types.h"

class qRingBuffer;

// The record in whole or not at all; -1 when it does not fit.
int writeProcessedRecord(qRingBuffer &ring, const processedData_t &record);

// The next record into record, false when the ring holds less than one (or
// is out of step). sampleBlockFilled: whether record's sample block holds
// anything, kept between calls by the reader (true for a record never cleared).
bool takeProcessedRecord(qRingBuffer &ring, processedData_t &record, bool &sampleBlockFilled);

#endif // PROCESSEDRECORD_H
