#pragma once
// How the side calculations ask the user something without knowing about windows: the window
// passes an object that beeps and shows its question boxes; tests and the command line pass
// their own. Texts use "\n" for a line break.

#include <string>

namespace aurelix {

enum class PromptAnswer { Yes, No, Cancel };

class AuxPrompts {
  public:
    virtual ~AuxPrompts() = default;
    virtual void beep() = 0;
    // A confirmation with the buttons Yes and Cancel.
    virtual PromptAnswer askYesCancel(const std::string &question) = 0;
    // A warning with the buttons Yes, No and Cancel.
    virtual PromptAnswer askYesNoCancel(const std::string &question) = 0;
};

} // namespace aurelix
