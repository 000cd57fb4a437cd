/*
 * Prepares the process for the window and starts it: a display check for Linux and FreeBSD, the
 * application's style, font size and Swedish translations, and the main window with its dialog
 * helper. The application asks the most recently installed translator first. The file dialog table
 * answers first, then the button-text redirect passes platform-theme button texts to the loaded
 * catalogue, and that catalogue answers the rest. An empty result from a translator passes the
 * question on to the next one.
 */
#include "ui/Application.h"

#include "ui/InstallFolders.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace aurelix::ui {

std::optional<QString> MissingDisplayMessage() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Any one of QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY being non-empty counts as a display.
    // Only when all three are empty is the message returned.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return QStringLiteral(
        "aurelix: ingen bildskärm (DISPLAY är inte satt), fönstret kan inte visas.\n"
        "Starta programmet i en grafisk miljö, eller utan bildskärm med en virtuell:\n"
        "    xvfb-run -a build/bin/aurelix build/bin/examples/Kontor.adi\n"
        "Beräkningar utan fönster: aurelix-cli --help");
#else
    // Other platforms are never reported as lacking a display.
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
        // Only the platform theme's questions are redirected, under the button box's context in
        // the loaded catalogue; every other context gets an empty answer.
        if (qstrcmp(context, "QPlatformTheme") == 0)
            return base_->translate("QDialogButtonBox", sourceText, disambiguation, n);
        return QString();
    }
    // This translator loads no catalogue of its own, so without this override it would report
    // itself empty.
    bool isEmpty() const override { return false; }

  private:
    const QTranslator *base_;
};

// The file dialogs' own texts, which the toolkit's Swedish catalogue lacks ("Look in:",
// the view buttons, the column headings). Texts not listed fall through to the catalogue.
class FileDialogTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (qstrcmp(context, "QFileDialog") != 0 && qstrcmp(context, "QFileSystemModel") != 0)
            return QString();
        // The table is built once, on the first call. A text not in it gives an empty string, and
        // the question falls through.
        static const QHash<QByteArray, QString> swedish = {
            {"Look in:", QStringLiteral("Leta i:")},
            {"File &name:", QStringLiteral("Fil&namn:")},
            {"Files of type:", QStringLiteral("Filer av typ:")},
            {"Directory:", QStringLiteral("Mapp:")},
            {"Open", QStringLiteral("Öppna")},
            {"&Open", QStringLiteral("&Öppna")},
            {"Save As", QStringLiteral("Spara som")},
            {"&Save", QStringLiteral("&Spara")},
            {"&Choose", QStringLiteral("&Välj")},
            {"Back", QStringLiteral("Bakåt")},
            {"Go back", QStringLiteral("Gå bakåt")},
            {"Forward", QStringLiteral("Framåt")},
            {"Go forward", QStringLiteral("Gå framåt")},
            {"Parent Directory", QStringLiteral("Överordnad mapp")},
            {"Go to the parent directory", QStringLiteral("Gå till överordnad mapp")},
            {"Create New Folder", QStringLiteral("Skapa ny mapp")},
            {"Create a New Folder", QStringLiteral("Skapa en ny mapp")},
            {"List View", QStringLiteral("Lista")},
            {"Change to list view mode", QStringLiteral("Visa som lista")},
            {"Detail View", QStringLiteral("Detaljer")},
            {"Change to detail view mode", QStringLiteral("Visa med detaljer")},
            {"Sidebar", QStringLiteral("Sidopanel")},
            {"List of places and bookmarks", QStringLiteral("Platser och bokmärken")},
            {"Files", QStringLiteral("Filer")},
            {"&Rename", QStringLiteral("&Byt namn")},
            {"&Delete", QStringLiteral("&Ta bort")},
            {"Show &hidden files", QStringLiteral("Visa &dolda filer")},
            {"&New Folder", QStringLiteral("&Ny mapp")},
            {"New Folder", QStringLiteral("Ny mapp")},
            {"All Files (*)", QStringLiteral("Alla filer (*)")},
            {"Directories", QStringLiteral("Mappar")},
            {"My Computer", QStringLiteral("Den här datorn")},
            {"Computer", QStringLiteral("Dator")},
            {"Recent Places", QStringLiteral("Senaste platser")},
            {"Are you sure you want to delete '%1'?",
             QStringLiteral("Vill du verkligen ta bort '%1'?")},
            {"Could not delete directory.", QStringLiteral("Mappen kunde inte tas bort.")},
            {"%1 already exists.\nDo you want to replace it?",
             QStringLiteral("%1 finns redan.\nVill du ersätta den?")},
            {"%1\nFile not found.\nPlease verify the correct file name was given.",
             QStringLiteral("%1\nFilen hittades inte.\nKontrollera filnamnet.")},
            {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
             QStringLiteral("%1\nMappen hittades inte.\nKontrollera mappnamnet.")},
            {"Name", QStringLiteral("Namn")},
            {"Size", QStringLiteral("Storlek")},
            {"Type", QStringLiteral("Typ")},
            {"Kind", QStringLiteral("Typ")},
            {"Date Modified", QStringLiteral("Ändrad")},
        };
        return swedish.value(QByteArray(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void PrepareApplication(QApplication &app) {
    // Fusion is used when the style can be created; otherwise the platform's default style stays.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    // The window is laid out for an 8 point font, as its dense tabs need at 765 x 540.
    QFont font = QApplication::font();
    // The font is only ever made smaller: a system font at 8 points or less is kept as it is.
    if (font.pointSizeF() > 8.0) {
        font.setPointSizeF(8.0);
        QApplication::setFont(font);
    }
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    // qtbase_sv where the system has it; the older all-in-one qt_sv otherwise.
    for (const char *name : {"qtbase", "qt"}) {
        // The first catalogue that loads is used and the loop stops; a translator that fails to
        // load is deleted. The redirect is installed after it, so it is asked before the catalogue
        // it forwards to.
        auto *t = new QTranslator(&app);
        if (t->load(swedish, QString::fromLatin1(name), QStringLiteral("_"), dir)) {
            app.installTranslator(t);
            app.installTranslator(new ButtonTextTranslator(t, &app));
            break;
        }
        delete t;
    }
    // Installed last, so it is asked first.
    app.installTranslator(new FileDialogTranslator(&app));
}

StartedWindow CreateMainWindow(const QStringList &arguments) {
    StartedWindow m;
    // The dialog helper is made without a parent because the window does not exist yet. It is
    // handed to the window's environment and reparented to the window once that has been built.
    m.dialogs = std::make_unique<QtDialogs>(nullptr);
    WindowEnv env = WindowEnv::System(m.dialogs.get(), RunningProgramFolder(), arguments);
    UseUserFolders(env, QCoreApplication::applicationDirPath());
    m.window = std::make_unique<MainWindow>(std::move(env));
    m.dialogs->setParent(m.window.get());
    return m;
}

} // namespace aurelix::ui
