// Any bytes as absorption data (*.aab): loaded into the absorption grid and dumped.
#include "FuzzSupport.h"

#include "data/AbsorptionData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    const std::string file = fuzz::ScratchFile("Material.aab");
    fuzz::WriteFile(file, data, size);
    TextGrid grid;
    HamtaAbsoptionsData(fuzz::ScratchFolder(), "Material", NumberFormat{size % 2 ? '.' : ','},
                        grid);
    fuzz::RunCli({"catalogue", "dump", file});
    return 0;
}
