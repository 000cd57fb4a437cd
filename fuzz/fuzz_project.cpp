// A project file as the user hands it to the command line: load, "calc --all" and "check"
// (the window's Sök fel), with either decimal separator.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix::fuzz;
    const std::string file = ScratchFile("Projekt.adi");
    WriteFile(file, data, size);
    const std::string sep = size % 2 ? "." : ",";
    RunCli({"--decimal-separator", sep, "rooms", file});
    RunCli({"--decimal-separator", sep, "calc", file, "--all"});
    RunCli({"--decimal-separator", sep, "check", file});
    return 0;
}
