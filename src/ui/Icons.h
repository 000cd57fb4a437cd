#pragma once
// The window's own small icons, bundled in the program: the style's standard icons would
// be looked up in the icon theme at start-up.

#include <QIcon>

namespace aurelix::ui {

enum class BundledIcon { Close, Apply, FolderClosed, FolderOpen };

QIcon Icon(BundledIcon which);

} // namespace aurelix::ui
