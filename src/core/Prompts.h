#pragma once
// How code without windows talks to the user: message boxes, questions and the beep. The
// window passes one object that shows them; tests pass a recorder. Texts use "\n" for a line
// break, everywhere.

#include <string>

namespace aurelix {

class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual void beep() = 0;
    virtual void information(const std::string &text) = 0; // one OK button
    virtual void error(const std::string &text) = 0;       // an input/output error
    virtual bool askYesNo(const std::string &text) = 0;    // true on Yes
};

} // namespace aurelix
