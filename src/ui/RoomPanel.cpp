// The room panel on "Indata": stepping, searching, deleting and inserting rooms.

#include "ui/RoomPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace aurelix::ui {

using namespace layout;

// The number field is read-only and starts at 1. The panel starts disabled, and every room change
// goes through the session.
RoomPanel::RoomPanel(PageContext context, QWidget *parent)
    : QGroupBox(QStringLiteral("Löpnr rum"), parent), ctx_(context) {
    setObjectName(QStringLiteral("RoomPanel"));
    auto *pLay = Tight(new QVBoxLayout(this), 2);
    pLay->setSpacing(3);
    Nummer = MakeEdit(this, "Nummer", 5, 44);
    Nummer->setReadOnly(true);
    Nummer->setText(QStringLiteral("1"));
    Nummer->setAlignment(Qt::AlignRight);
    RoomStepper = new UpDown(this);
    RoomStepper->setObjectName(QStringLiteral("RoomStepper"));
    RoomStepper->setToolTip(QStringLiteral("Page Up och Page Down tangent"));
    SoekButton = MakeButton(this, QStringLiteral("Sök"), "SoekButton",
                            QStringLiteral("Sök rum på nummer eller namn"));
    RaderaRumButton = MakeButton(this, QStringLiteral("Radera rum"), "RaderaRumButton");
    NyttRumButton = MakeButton(this, QStringLiteral("NYTT RUM"), "NyttRumButton",
                               QStringLiteral("Nytt rum efter visat rum"));
    auto *num = new QHBoxLayout;
    num->setSpacing(2);
    num->addWidget(Nummer);
    num->addWidget(RoomStepper);
    pLay->addLayout(num);
    pLay->addWidget(SoekButton);
    pLay->addWidget(RaderaRumButton);
    pLay->addWidget(NyttRumButton);
    pLay->addStretch();
    setEnabled(false);

    // The stepper passes only the delta; the target is the session's current number plus that
    // delta.
    connect(RoomStepper, &UpDown::stepRequested, this,
            [this](int delta) { ctx_.session.StepTo(ctx_.session.state().Nummer + delta); });
    connect(SoekButton, &QPushButton::clicked, this, &RoomPanel::searchClicked);
    // Deleting emits roomReplaced whatever RaderaRum did.
    connect(RaderaRumButton, &QPushButton::clicked, this, [this] {
        ctx_.session.RaderaRum();
        emit roomReplaced();
    });
    // The hook runs before the insert, and roomReplaced follows only when NyttRum reports success.
    connect(NyttRumButton, &QPushButton::clicked, this, [this] {
        if (beforeNewRoom_)
            beforeNewRoom_();
        if (ctx_.session.NyttRum())
            emit roomReplaced();
    });
}

void RoomPanel::showNumber(int nummer, int roomCount) {
    Nummer->setText(QString::number(nummer));
    // The stepper's range follows the room count, 1 to roomCount.
    RoomStepper->setRange(1, roomCount);
    RoomStepper->setPosition(nummer);
}

// Goes through the stepper's own signal, so a key press takes the same path as the arrows.
void RoomPanel::stepRoom(int delta) {
    emit RoomStepper->stepRequested(delta);
}

} // namespace aurelix::ui
