/*
 * Builds the frame of small modal information windows. The constructor sets the caption and
 * modality and creates the body layout. A subclass fills body() and then calls finish, which adds
 * a centred default OK that accepts. Each show moves the window to the chosen top corner of the
 * anchor.
 */
#include "ui/InfoDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace aurelix::ui {

InfoDialog::InfoDialog(QWidget *anchor, Corner corner, const QString &caption)
    : QDialog(anchor), anchor_(anchor), corner_(corner), body_(new QVBoxLayout(this)) {
    setWindowTitle(caption);
    setModal(true);
}

void InfoDialog::finish() {
    auto *row = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    row->addStretch();
    row->addWidget(OKButton);
    row->addStretch();
    body_->addLayout(row);
    // The size is frozen at the size hint, so finish must follow the filling of the body.
    setFixedSize(sizeHint());
}

void InfoDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!anchor_)
        return;
    const QRect a = anchor_->frameGeometry();
    if (corner_ == Corner::TopLeft)
        move(a.topLeft());
    else
        move(a.right() + 1 - frameGeometry().width(), a.top());
}

} // namespace aurelix::ui
