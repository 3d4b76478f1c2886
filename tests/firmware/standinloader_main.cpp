// The stand-in loader: a program of ours in place of the vendor's loader.
// PEXA_LOADER_SCENARIO names a built-in scenario, or PEXA_LOADER_SCRIPT gives
// the steps; PEXA_LOADER_RECORD names a folder where it keeps its argument
// vector ("argv", each argument ended by a NUL), its process id ("pid") and
// what it read on standard input ("input").
//
// Script: one step a line.
//   out TEXT    writes TEXT (escapes \r \n \t \\) on standard output as one
//               chunk, then waits until the reader has taken it, so each
//               "out" reaches the reader as a chunk of its own
//   err TEXT    the same on the error output
//   read        waits for input and records it (returns at end of input too)
//   closein     closes standard input
//   sleep MS    sleeps; ends early if the program's parent has gone
//   exit CODE   ends with CODE (also the end of the script: 0)
//   crash       ends by a signal (abort, no core file)
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace {

const std::string kPrompt = "out program started, hit return\\r\\n\nread\n";
const std::string kContains = "out Program contains 1000 bytes\\r\\n\n";
std::string block(const char *address)
{
    return std::string("out Programming data block to address ") + address + "\\r\\n\n";
}
// Three blocks of 1000 bytes after one other line, then "done".
const std::string kFlashing = "out Erasing flash\\r\\n\n" + kContains + block("0x0000") + block("0x0100")
                              + block("0x0200") + "out done\\r\\n\nexit 0";

const std::pair<const char *, std::string> kScenarios[] = {
    {"normal", kPrompt + kFlashing},
    {"repower", "out repower device now\\r\\n\nread\n" + kFlashing},
    {"prompt-mid", "out XMCLoad stand-in\\r\\nprogram started, hit return\\r\\nwaiting\\r\\n\nread\n" + kContains
                       + block("0x0000") + "out done\\r\\n\nexit 0"},
    {"repower-late", "out xx repower device now\\r\\n\nread\nout done\\r\\n\nexit 0"},
    {"wrong-first", "out Loader ready\\r\\n\nread\nout done\\r\\n\nexit 0"},
    // The block line cut between two chunks.
    {"cut-line", kPrompt + kContains + "out Programming data blo\nout ck to address 0x0000\\r\\n\nout done\\r\\n\nexit 0"},
    // Error output in the middle; ends well if nobody took notice.
    {"error", kPrompt + kContains + block("0x0000") + "err E1\\r\\nfatal\n" + block("0x0100") + "sleep 2000\nexit 0"},
    {"exit1", kPrompt + kContains + block("0x0000") + "exit 1"},
    {"silent", kPrompt + kContains + "sleep 60000\nexit 0"},
    // Takes no answer; ends well if nobody took notice.
    {"closein", "closein\nout program started, hit return\\r\\n\n" + kContains + "out done\\r\\n\nexit 0"},
    {"crash", kPrompt + kContains + block("0x0000") + "crash"},
};

std::string g_record;
pid_t g_parent = 0;

std::string unescape(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

void appendRecord(const char *name, const char *data, size_t size)
{
    if (g_record.empty())
        return;
    const std::string path = g_record + "/" + name;
    FILE *f = std::fopen(path.c_str(), "ab");
    if (!f)
        return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void sleepMs(long ms)
{
    timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

bool parentGone()
{
    return getppid() != g_parent;
}

// Writes one chunk, then waits until the reader has taken it from the pipe,
// so the next chunk cannot join it there.
void writeChunk(int fd, const std::string &text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
    for (int waited = 0; waited < 10000 && !parentGone(); ++waited) {
        int pending = 0;
        if (ioctl(fd, FIONREAD, &pending) != 0 || pending == 0)
            return;
        sleepMs(1);
    }
}

void readInput(bool wait)
{
    char buffer[256];
    for (;;) {
        pollfd in = {0, POLLIN, 0};
        const int ready = poll(&in, 1, wait ? -1 : 0);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        appendRecord("input", buffer, size_t(n));
        if (wait)
            return;
    }
}

[[noreturn]] void finish(int code)
{
    // Whatever came after the answer is recorded too.
    readInput(false);
    std::_Exit(code);
}

} // namespace

int main(int argc, char **argv)
{
    g_parent = getppid();
    if (const char *record = std::getenv("PEXA_LOADER_RECORD"))
        g_record = record;
    for (int i = 0; i < argc; ++i)
        appendRecord("argv", argv[i], std::strlen(argv[i]) + 1);
    const std::string pid = std::to_string(getpid());
    appendRecord("pid", pid.data(), pid.size());

    std::string script;
    if (const char *text = std::getenv("PEXA_LOADER_SCRIPT")) {
        script = text;
    } else {
        const char *name = std::getenv("PEXA_LOADER_SCENARIO");
        for (const auto &scenario : kScenarios) {
            if (name && std::strcmp(name, scenario.first) == 0)
                script = scenario.second;
        }
        if (script.empty()) {
            std::fprintf(stderr, "unknown scenario %s\n", name ? name : "(none)");
            return 2;
        }
    }

    std::istringstream steps(script);
    std::string line;
    while (std::getline(steps, line)) {
        const size_t blank = line.find(' ');
        const std::string step = line.substr(0, blank);
        const std::string arg = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (step == "out") {
            writeChunk(1, unescape(arg));
        } else if (step == "err") {
            writeChunk(2, unescape(arg));
        } else if (step == "read") {
            readInput(true);
        } else if (step == "closein") {
            close(0);
        } else if (step == "sleep") {
            for (long left = std::atol(arg.c_str()); left > 0 && !parentGone(); left -= 20)
                sleepMs(left < 20 ? left : 20);
        } else if (step == "exit") {
            finish(std::atoi(arg.c_str()));
        } else if (step == "crash") {
            rlimit none = {0, 0};
            setrlimit(RLIMIT_CORE, &none);
            std::signal(SIGABRT, SIG_DFL);
            std::abort();
        }
    }
    finish(0);
}
