#pragma once
// The tab "Filhantering": project files, libraries, the companion programs, the user box,
// the used-material import and the print settings. The commands run in the main window,
// which owns the project; this page only offers them.

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace aurelix::ui {

class FilhanteringPage : public QWidget {
    Q_OBJECT
  public:
    explicit FilhanteringPage(QWidget *parent = nullptr);

    // The name in the user box (UserComboBox); empty when none.
    QString userName() const;
    // Fills the user box with `names`, sorted, and leaves it empty.
    void setUsers(const std::vector<std::string> &names);
    void setSaveAsEnabled(bool enabled);
    void showScreenResolution(int dpi);

  signals:
    void openClicked();
    void saveAsClicked();
    void raderaFilClicked();
    void materialClicked();
    void konverteringClicked();
    void redigeraUserClicked();

  private:
    QPushButton *OpenButton, *SaveAsButton, *RaderaBiblButton, *RaderaFilButton, *MaterialButton,
        *KonverteringButton, *NyAnvButton, *RedigeraUserButton, *UsedMtrlButton;
    QComboBox *UserComboBox;
    QCheckBox *DonCheckBox, *DamparCheckBox;
    QSpinBox *TextStorlek, *Radavst;
    QLabel *Pixels;
};

} // namespace aurelix::ui
