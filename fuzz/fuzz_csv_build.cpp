// "catalogue build" from any CSV text, the first byte choosing the kind: a refusal naming
// the line, or a file that dumps and builds again to the same bytes.
#include "FuzzSupport.h"

#include "data/CatalogueCsv.h"
#include "data/RecordIo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    if (size == 0)
        return 0;
    static const char *const extensions[] = {"am1", "am2", "am3", "am4", "aab"};
    const auto kind = static_cast<CatalogueKind>(data[0] % 5);
    const std::string csv(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string out = fuzz::ScratchFile(std::string("Ut.") + extensions[data[0] % 5]);
    std::remove(out.c_str());
    if (!BuildCatalogueFromCsv(kind, csv, out).ok)
        return 0;
    const auto dump = DumpCatalogueCsv(kind, out);
    if (!dump.ok || !dump.message.empty())
        fuzz::Fail("a built catalogue does not dump cleanly");
    std::string first, second, error;
    if (!ReadFileBytes(out, first, error))
        fuzz::Fail("a built catalogue cannot be read");
    if (!BuildCatalogueFromCsv(kind, dump.text, out).ok || !ReadFileBytes(out, second, error))
        fuzz::Fail("the dump of a built catalogue does not build");
    if (first != second)
        fuzz::Fail("build, dump, build changed the catalogue");
    return 0;
}
