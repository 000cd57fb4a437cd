// Any text given to "aurelix-cli import": a message and exit 2 or a project file, never an
// abort; the file holds what was imported, and that exports and imports again unchanged.
#include "FuzzSupport.h"

#include "cli/ProjectJson.h"
#include "data/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    using namespace aurelix::fuzz;
    const std::string json = ScratchFile("in.json");
    WriteFile(json, data, size);
    const std::string out = ScratchFile("Ut.adi");
    std::filesystem::remove(out);
    if (RunCli({"import", json, out}) != 0)
        return 0;
    // The file written holds exactly the imported records, which import again unchanged
    // from their own export.
    std::vector<std::string> warnings;
    const auto records = cli::ProjectFromJson(
        cli::Json::parse(std::string_view(reinterpret_cast<const char *>(data), size)), warnings);
    if (projectfile::ReadAll(out) != records)
        Fail("the project file written differs from the imported records");
    const auto again = cli::ProjectFromJson(cli::ProjectToJson(records, true), warnings);
    if (again != records)
        Fail("an imported project changed on a second round");
    return 0;
}
