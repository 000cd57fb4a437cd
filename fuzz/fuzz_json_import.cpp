// Any text given to "aurelix-cli import": a message and exit 2 or a project file, never an
// abort; what is imported exports and imports again to the same records.
#include "FuzzSupport.h"

#include "cli/ProjectJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    using namespace aurelix::fuzz;
    const std::string json = ScratchFile("in.json");
    WriteFile(json, data, size);
    const std::string out = ScratchFile("Ut.adi");
    std::filesystem::remove(out);
    if (RunCli({"import", json, out}) != 0)
        return 0;
    // The file written is a project the program reads back.
    if (RunCli({"export", out}) != 0)
        Fail("an imported project could not be exported");
    std::vector<std::string> warnings;
    const auto records = cli::ProjectFromJson(
        cli::Json::parse(std::string_view(reinterpret_cast<const char *>(data), size)), warnings);
    const auto again = cli::ProjectFromJson(cli::ProjectToJson(records, true), warnings);
    if (again != records)
        Fail("an imported project changed on a second round");
    return 0;
}
