/*
 * Keeps the installed prompts in one process-wide atomic pointer, null until install() sets it.
 */
#include "recorderprompts.h"

#include <atomic>

namespace {
std::atomic<RecorderPrompts *> current{nullptr};
}

RecorderPrompts *RecorderPrompts::installed()
{
    return current.load();
}

void RecorderPrompts::install(RecorderPrompts *prompts)
{
    current.store(prompts);
}
