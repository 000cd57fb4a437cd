#include "ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace aurelix::ui {

std::optional<QString> MissingDisplayMessage() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return QStringLiteral(
        "aurelix: ingen bildskärm (DISPLAY är inte satt), fönstret kan inte visas.\n"
        "Starta programmet i en grafisk miljö, eller utan bildskärm med en virtuell:\n"
        "    xvfb-run -a build/bin/aurelix build/bin/examples/Kontor.adi\n"
        "Beräkningar utan fönster: aurelix-cli --help");
#else
    return std::nullopt;
#endif
}

namespace {

// The Swedish catalogue carries the standard button texts under the button box's context;
// the toolkit asks for them under the platform theme's. This hands those questions over.
class ButtonTextTranslator : public QTranslator {
  public:
    explicit ButtonTextTranslator(const QTranslator *base, QObject *parent)
        : QTranslator(parent), base_(base) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QPlatformTheme") == 0)
            return base_->translate("QDialogButtonBox", sourceText, disambiguation, n);
        return QString();
    }
    bool isEmpty() const override { return false; }

  private:
    const QTranslator *base_;
};

} // namespace

void PrepareApplication(QApplication &app) {
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    // The window is laid out for an 8 point font, as its dense tabs need at 765 x 540.
    QFont font = QApplication::font();
    if (font.pointSizeF() > 8.0) {
        font.setPointSizeF(8.0);
        QApplication::setFont(font);
    }
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    // qtbase_sv where the system has it; the older all-in-one qt_sv otherwise.
    for (const char *name : {"qtbase", "qt"}) {
        auto *t = new QTranslator(&app);
        if (t->load(swedish, QString::fromLatin1(name), QStringLiteral("_"), dir)) {
            app.installTranslator(t);
            app.installTranslator(new ButtonTextTranslator(t, &app));
            break;
        }
        delete t;
    }
}

StartedWindow CreateMainWindow(const QStringList &arguments) {
    StartedWindow m;
    m.dialogs = std::make_unique<QtDialogs>(nullptr);
    m.window = std::make_unique<MainWindow>(
        WindowEnv::System(m.dialogs.get(), QCoreApplication::applicationDirPath(), arguments));
    m.dialogs->setParent(m.window.get());
    return m;
}

} // namespace aurelix::ui
