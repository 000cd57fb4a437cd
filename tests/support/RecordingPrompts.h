#pragma once
// Prompts for tests of code without windows: records every message and answers Yes.

#include "core/Prompts.h"

#include <string>
#include <vector>

namespace aurelix::support {

struct RecordingPrompts : Prompts {
    std::vector<std::string> messages;
    int beeps = 0;
    void beep() override { ++beeps; }
    void information(const std::string &text) override { messages.push_back(text); }
    void error(const std::string &text) override { messages.push_back(text); }
    bool askYesNo(const std::string &) override { return true; }
};

} // namespace aurelix::support
