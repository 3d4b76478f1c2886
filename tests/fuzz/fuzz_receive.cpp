// Fuzz target of the receive path: bytes from the serial line, as any sensor
// or anything else on the port may send them, through the byte assembler,
// the routing and the reply and streaming decoders of a real protocol object
// (see receiveharness.h for the input's layout). Every record that reaches
// the RS232 ring must be whole: its type word and that type's size.
#include "fuzzsupport.h"
#include "qringbuffer.h"
#include "receiveharness.h"

namespace {

qRingBuffer *ring = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsupport::initialise(argc, argv, fuzzsupport::Application::Core);
    ring = new qRingBuffer(Pexa2310_RS232_RING_CAPACITY);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString failure;
    if (!receivefuzz::run(data, size, *ring, &failure))
        fuzzsupport::fail(failure);
    return 0;
}
