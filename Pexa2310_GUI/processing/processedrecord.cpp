// Processed records through the plot ring (see processedrecord.h).
#include "processedrecord.h"

#include "qringbuffer.h"

#include <cstring>

namespace {

constexpr quint32 kHead = PROCESSED_SAMPLE_BLOCK_OFFSET;
constexpr quint32 kBlock = PROCESSED_SAMPLE_BLOCK_SIZE;
// Head, block and tail add up to the whole record, so dropping the block still leaves the ring at
// the next record's start.
constexpr quint32 kTail = sizeof(processedData_t) - kHead - kBlock;

} // namespace

int writeProcessedRecord(qRingBuffer &ring, const processedData_t &record)
{
    if (processedRecordHasNoSamples(record.recordType))
        return ring.writeAllLeaving(&record, sizeof record, kHead, kBlock);
    return ring.writeAll(&record, sizeof record);
}

bool takeProcessedRecord(qRingBuffer &ring, processedData_t &record, bool &sampleBlockFilled)
{
    if (ring.bytesStored() < sizeof record)
        return false;
    auto *bytes = reinterpret_cast<char *>(&record);
    const auto take = [&ring](char *to, quint32 wanted) {
        // The length is compared after the read, so a short read counts as a failure too.
        quint32 length = wanted;
        return ring.read(to, length) == 0 && length == wanted;
    };
    // The head has to come first: recordType decides whether the block is read or skipped.
    if (!take(bytes, kHead))
        return false;
    if (processedRecordHasNoSamples(record.recordType)) {
        if (ring.skip(kBlock) != 0)
            return false;
        if (sampleBlockFilled)
            std::memset(bytes + kHead, 0, kBlock);
        sampleBlockFilled = false;
    } else {
        // Set before the read, so a block only partly filled by a failed read is still cleared
        // later.
        sampleBlockFilled = true;
        if (!take(bytes + kHead, kBlock))
            return false;
    }
    return take(bytes + kHead + kBlock, kTail);
}
