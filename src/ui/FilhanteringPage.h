#pragma once
// The tab "Filhantering": project files ("Ny / Öppna", "Spara som", "Radera Fil"), libraries,
// the companion programs, the user box with each user's last library, the used-material
// import and the print settings. The file commands run on the project session.

#include "ui/PageLayout.h"
#include "ui/WindowEnv.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace aurelix::reports {
struct PrintSettings;
}

namespace aurelix::ui {

class CatalogueHolder;
class LibraryFolderDialog;

class FilhanteringPage : public QWidget {
    Q_OBJECT
  public:
    FilhanteringPage(PageContext context, const WindowEnv &env, QWidget *parent = nullptr);

    QString OpenDialogFolder; // where the open dialog starts when a user is chosen
    QString OpenDialogFileName;

    void OpenButtonClick();
    void SaveAsButtonClick();
    void RaderaFilButtonClick();
    void MaterialButtonClick();
    void KonverteringButtonClick();
    void RedigeraUserButtonClick();
    // "Använt material" (button and menu item): the ticked catalogues of a project chosen in
    // the open dialog replace the open project's.
    void UsedMtrlButtonClick();
    // The import button follows "Don" and "Ljuddämpare" while a project is open.
    void UsedMtrlRutin();
    // The catalogue lists the import fills.
    void attachCatalogue(CatalogueHolder *catalogue) { catalogue_ = catalogue; }
    // The open project's folder becomes the last library of the user in the box.
    void SurnavelUpDate();
    // "Spara som" made a copy that the work continues on: the open dialog starts there.
    void projectCopied();

    // Picking a user runs the open command in the user's last library.
    void UserComboBoxClick();
    // "Senast använda bibliotek är" and the user's last library.
    void UserComboBoxDblClick();
    // "Ny": the name in the box becomes a new user.
    void NyAnvButtonClick();
    // "Radera Bibl": deletes an empty library through the folder chooser.
    void RaderaBiblButtonClick();
    // Built on first use, in the folder it would have shown since.
    LibraryFolderDialog *libraryFolderDialog();

    // The name in the user box (UserComboBox); empty when none.
    QString userName() const;
    // Fills the user box with `names`, sorted, and leaves it empty.
    void setUsers(const std::vector<std::string> &names);
    // The controls that need an open project; closing one also disables the import button,
    // which otherwise would import into the catalogues of a project no longer open.
    void setProjectControlsEnabled(bool enabled);
    void showScreenResolution(int dpi);
    // "Texthöjd" and "Radavstånd" as a report reads them when it starts.
    reports::PrintSettings printSettings() const;

  private:
    QString startFolder() const;
    // The project open dialog as "Ny / Öppna" shows it.
    FileDialogRequest openRequest() const;
    void connectUsersAndLibraries();
    void startCompanion(const QString &executable, const QString &failure);

    PageContext ctx_;
    const WindowEnv &env_;
    QPushButton *OpenButton, *SaveAsButton, *RaderaBiblButton, *RaderaFilButton, *MaterialButton,
        *KonverteringButton, *NyAnvButton, *RedigeraUserButton, *UsedMtrlButton;
    QComboBox *UserComboBox;
    QCheckBox *AnvMtrlDon, *AnvMtrlSilencer;
    QSpinBox *TextStorlek, *Radavst;
    QLabel *Pixels;
    LibraryFolderDialog *libraryDialog_ = nullptr;
    CatalogueHolder *catalogue_ = nullptr;
    QString libraryFolder_; // the chooser's folder while it is not built
};

} // namespace aurelix::ui
