// Any bytes as a catalogue file of one kind (AURELIX_FUZZ_KIND: 1 terminals .am1,
// 2 silencers .am2, 3 ducts .am3, 4 bends .am4): the catalogue dump, and what the program
// does with it: the project's lists (read, sorted and rewritten) or the duct and bend lists
// of the catalogue window.
#include "FuzzSupport.h"

#include "components/CatalogueLists.h"
#include "components/DuctBendLists.h"
#include "components/MessageSink.h"
#include "data/CatalogueFiles.h"

#ifndef AURELIX_FUZZ_KIND
#error AURELIX_FUZZ_KIND names the catalogue kind
#endif

namespace {

struct Answers : aurelix::MessageSink {
    void beep() override {}
    void information(const std::string &) override {}
    void error(const std::string &) override {}
    bool askYesNo(const std::string &) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace aurelix;
    using namespace aurelix::fuzz;
    const NumberFormat fmt{size % 2 ? '.' : ','};
    const std::string sep(1, fmt.decimalSeparator);
    const std::string project = ScratchFile("Projekt");
    switch (AURELIX_FUZZ_KIND) {
    case 1:
    case 2: {
        const std::string file = project + (AURELIX_FUZZ_KIND == 1 ? ".am1" : ".am2");
        WriteFile(file, data, size);
        RunCli({"catalogue", "dump", file});
        Answers answers;
        CatalogueLists lists(fmt, answers);
        lists.HamtaProdukt(project);
        if (AURELIX_FUZZ_KIND == 1) {
            lists.SorteraDon();
            lists.DeleteTerminalEntry(1);
        } else {
            lists.SorteraDampare();
            lists.DeleteSilencerRow(1);
        }
        break;
    }
    case 3:
    case 4: {
        const std::string file =
            ScratchFile(AURELIX_FUZZ_KIND == 3 ? DuctCatalogueName : BendCatalogueName);
        WriteFile(file, data, size);
        RunCli({"catalogue", "dump", file});
        if (AURELIX_FUZZ_KIND == 3)
            RunCli({"--decimal-separator", sep, "ducts", "--length", "3,5", "--program-folder",
                    ScratchFolder()});
        else
            RunCli({"--decimal-separator", sep, "bends", "--count", "2", "--program-folder",
                    ScratchFolder()});
        break;
    }
    }
    return 0;
}
