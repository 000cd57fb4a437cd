#pragma once
// How the component lists talk to the user without knowing about windows: the window
// passes an object that shows message boxes and asks questions; tests pass a recorder.

#include <string>

namespace aurelix {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A plain message box with one OK button; "\r" in the text is a line break.
    virtual void showMessage(const std::string &text) = 0;
    // A confirmation with the buttons Yes and No; true for Yes.
    virtual bool confirm(const std::string &question) = 0;
};

} // namespace aurelix
