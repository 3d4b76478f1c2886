// What the fuzz targets under tests/fuzz share: the application object and
// a quiet message handler, a scratch folder for inputs that are files, and
// the one way a target reports a broken property (an abort, which libFuzzer
// and the corpus replay both stop at, keeping the input).
//
// Every target defines LLVMFuzzerInitialize and LLVMFuzzerTestOneInput. With
// clang and -fsanitize=fuzzer (preset "fuzz") libFuzzer drives them; in the
// other builds replaymain.cpp runs each file of the given corpora once.
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzzsupport {

enum class Application { Core, Widgets };

// Builds the application object (widgets on the offscreen platform), drops
// every message but fatal ones, and switches the program's debug lines on,
// so that what they format is fuzzed too without being printed.
void initialise(int *argc, char ***argv, Application kind);

// A file of this name in a folder of the process's own, removed at exit.
QString scratchFile(const QString &name);
// Writes the input to fileName (replacing it); aborts when it cannot.
void writeInput(const QString &fileName, const uint8_t *data, size_t size);

// Reports what broke and aborts.
[[noreturn]] void fail(const QString &what);

} // namespace fuzzsupport

#endif // FUZZSUPPORT_H
