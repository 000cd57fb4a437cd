// The summary tab "Sammanställning": the input summary and the room calculation of the
// shown room, written straight into the grids the tab shows.

#include "ui/TForm1.h"

#include "core/Attenuation.h"
#include "core/Summary.h"

#include <QLineEdit>

namespace aurelix::ui {

void TForm1::VisaSammanstallning() {
    // The attenuation list's sums as leaving the list leaves them: the calculation
    // subtracts them, so they must be those of the rows shown.
    DampningsGrid->commitEdit();
    try {
        SummeraDampningsGrid(DampningsGrid->grid(), env_.fmt);
    } catch (const std::exception &e) {
        // No summary from sums that do not belong to the list.
        SammanIndatGrid->grid().clearRows(1);
        SammanResultatGrid->grid().clearRows(1);
        LwDon->clear();
        DampningsGrid->repaintGrid();
        conversionError(e);
        return;
    }
    DampningsGrid->repaintGrid();

    const TRoomData room = roomFromWindow();
    // VisaIndata
    const int last = aurelix::VisaIndata(room, SammanIndatGrid->grid());
    LwDon->clear();
    SammanIndatGrid->setCurrentCell(0, last);
    // VisaResultat
    const CalcOutcome out = aurelix::VisaResultat(generalFromWindow(), room, DampningsGrid->grid(),
                                                  env_.fmt, calcState_, SammanResultatGrid->grid());
    LwDon->setText(QString::fromStdString(out.LwDon));
    SammanIndatGrid->repaintGrid();
    SammanResultatGrid->repaintGrid();
    for (const std::string &m : out.messages)
        env_.dialogs->information(QString::fromStdString(m));
    if (out.error)
        env_.dialogs->error(QString::fromStdString(*out.error));
}

} // namespace aurelix::ui
