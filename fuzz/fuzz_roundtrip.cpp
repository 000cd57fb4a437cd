// Export then import: any records (the input cut into records, the last one padded with
// zeros) come back byte for byte through the JSON with "raw", and without it the fields
// survive (exporting the imported records gives the same JSON).
#include "FuzzSupport.h"

#include "cli/ProjectJson.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    using namespace aurelix::cli;
    std::vector<RecordBytes> records(
        std::max<size_t>(1, (size + ProjectRecordSize - 1) / ProjectRecordSize));
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].fill(0);
        const size_t from = i * ProjectRecordSize;
        if (from < size)
            std::copy_n(data + from, std::min(ProjectRecordSize, size - from), records[i].begin());
    }
    std::vector<std::string> warnings;
    const auto back =
        ProjectFromJson(Json::parse(DumpReadable(ProjectToJson(records, true))), warnings);
    if (back != records)
        fuzz::Fail("export with raw then import changed the records");

    const Json fields = ProjectToJson(records, false);
    const auto imported = ProjectFromJson(Json::parse(DumpReadable(fields)), warnings);
    if (ProjectToJson(imported, false) != fields)
        fuzz::Fail("the fields did not survive export without raw then import");
    return 0;
}
