#pragma once
// Answers questions from a script and records what was asked.

#include "auxcalc/AuxPrompts.h"

#include <deque>
#include <string>
#include <vector>

namespace aurelix::test {

class ScriptedPrompts : public AuxPrompts {
  public:
    std::deque<PromptAnswer> answers; // an empty script answers Cancel
    std::vector<std::string> asked;
    int beeps = 0;

    void beep() override { ++beeps; }
    PromptAnswer askYesCancel(const std::string &q) override { return next(q); }
    PromptAnswer askYesNoCancel(const std::string &q) override { return next(q); }

  private:
    PromptAnswer next(const std::string &q) {
        asked.push_back(q);
        if (answers.empty())
            return PromptAnswer::Cancel;
        const auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace aurelix::test
