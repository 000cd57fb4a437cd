#include "ui/Icons.h"

// The resource lives in a static library: it is registered by hand, once.
static void RegisterIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace aurelix::ui {

QIcon Icon(BundledIcon which) {
    RegisterIcons();
    static const char *const names[] = {"close", "apply", "folder_closed", "folder_open"};
    const QString base = QStringLiteral(":/icons/") + QLatin1String(names[int(which)]);
    QIcon icon;
    icon.addFile(base + QStringLiteral(".png"), QSize(16, 16));
    icon.addFile(base + QStringLiteral("@2x.png"), QSize(32, 32));
    return icon;
}

} // namespace aurelix::ui
