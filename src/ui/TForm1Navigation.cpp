// Moving between rooms by search: "Sök" in the room panel and "&Sök" on the summary tab run
// the room-search dialog and show the room chosen.

#include "ui/QtText.h"
#include "ui/TForm1.h"
#include "ui/TStrakDlg.h"

#include "core/NumberFormat.h"
#include "project/RoomRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace aurelix::ui {

void TForm1::connectNavigation() {
    StrakDlg = new TStrakDlg(env_.dialogs, this);
    connect(SoekButton, &QPushButton::clicked, this, &TForm1::SoekButtonClick);
    connect(SoekSammanButton, &QPushButton::clicked, this, &TForm1::SoekButtonClick);
}

void TForm1::SoekButtonClick() {
    if (state().ProjectPath.empty())
        return;
    StrakDlg->PrepareRoomSearch(Q_(state().LastSearchNr));
    if (!DialogBoxRutin())
        return;
    int number = 0;
    if (TryToInteger(S_(StrakDlg->StrackNr->currentText()), number))
        session_.ShowFoundRoom(number);
}

bool TForm1::DialogBoxRutin() {
    TStrakDlg &dlg = *StrakDlg;
    const std::filesystem::path file = session_.projectFile();
    if (file.empty() || dlg.run() != QDialog::Accepted)
        return false;
    const QString number = dlg.StrackNr->currentText();
    const QString name = dlg.RumsNamn->currentText();
    if (number.isEmpty() && name.isEmpty())
        return false;

    const RoomSearchResult found =
        SearchRooms(file, S_(number), S_(name), dlg.SoekStrangarCheckBox->isChecked());
    if (!found.message.empty()) {
        env_.dialogs->beep();
        env_.dialogs->information(Q_(found.message));
        return false;
    }
    if (found.matches.empty())
        return false;
    if (!number.isEmpty()) {
        // The name of the room found shows in the name field (which empties the number).
        dlg.RumsNamn->setEditText(Q_(found.matches.front().name));
        session_.setLastSearchNr(S_(number));
    }
    for (const RoomMatch &m : found.matches) {
        TStrakDlg::AddListItem(dlg.StrackNr, QString::number(m.number));
        TStrakDlg::AddListItem(dlg.RumsNamnFunnet, Q_(m.name));
    }

    if (found.matches.size() == 1) {
        dlg.RumsNamnFunnet->setEditText(dlg.RumsNamnFunnet->itemText(0));
        dlg.StrackNr->setEditText(dlg.StrackNr->itemText(0));
        session_.setLastSearchNr(S_(dlg.StrackNr->currentText()));
        return true;
    }

    // Several rooms: the user picks one of them.
    for (QComboBox *c : {dlg.StrackNr, dlg.RumsNamnFunnet})
        if (c->count() > 1)
            TStrakDlg::SetDropDownStyle(c);
    dlg.StrackNr->setEditText(QString());
    if (dlg.run() != QDialog::Accepted)
        return false;
    const QString chosen = dlg.StrackNr->currentText();
    session_.setLastSearchNr(S_(chosen));
    if (chosen.isEmpty())
        return false;
    // The field is editable: a number typed over the choice must still name a stored room,
    // or the next store would write a room past the end of the file.
    const RoomSearchResult check = SearchRooms(file, S_(chosen), std::string(), false);
    if (!check.message.empty()) {
        env_.dialogs->beep();
        env_.dialogs->information(Q_(check.message));
        return false;
    }
    return true;
}

} // namespace aurelix::ui
